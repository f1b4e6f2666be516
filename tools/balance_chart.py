"""One chapter's balance chart as an SVG file (plain text, no plotting library):
hero levels by round as lines on the left scale, win rates as bars on the right."""

W, H = 960, 420
LEFT, RIGHT, TOP, BOTTOM = 56, 56, 48, 64


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def chart(title, rounds, lines, bars):
    """rounds: the x labels. lines: (label, colour, dashed, {round: level}), a round missing
    from the dict is not drawn. bars: (label, colour, {round: rate 0..1}), side by side."""
    n = max(1, len(rounds))
    pw, ph = W - LEFT - RIGHT, H - TOP - BOTTOM
    step = pw / n
    top_level = max([v for _, _, _, d in lines for v in d.values()] + [10])
    top_level = (int(top_level) // 10 + 1) * 10
    x_of = lambda i: LEFT + step * (i + 0.5)
    y_level = lambda v: TOP + ph * (1 - v / float(top_level))
    y_rate = lambda v: TOP + ph * (1 - v)
    out = ['<rect x="0" y="0" width="%d" height="%d" fill="#ffffff"/>' % (W, H),
           '<text x="%d" y="24" font-family="sans-serif" font-size="16" font-weight="bold">%s</text>'
           % (LEFT, esc(title))]
    # Grid and scales: levels on the left, win rate on the right.
    for k in range(0, 11, 2):
        y = TOP + ph * (1 - k / 10.0)
        out.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#e4e4e4"/>' % (LEFT, y, W - RIGHT, y))
        out.append('<text x="%d" y="%.1f" font-family="sans-serif" font-size="11" text-anchor="end">%d</text>'
                   % (LEFT - 6, y + 4, top_level * k // 10))
        out.append('<text x="%d" y="%.1f" font-family="sans-serif" font-size="11">%d %%</text>'
                   % (W - RIGHT + 6, y + 4, k * 10))
    out.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#999999" stroke-dasharray="4 3"/>'
               % (LEFT, y_rate(0.7), W - RIGHT, y_rate(0.7)))
    out.append('<text x="%d" y="%d" font-family="sans-serif" font-size="11" transform="rotate(-90 %d %d)" '
               'text-anchor="middle">knight level</text>' % (14, TOP + ph // 2, 14, TOP + ph // 2))
    out.append('<text x="%d" y="%d" font-family="sans-serif" font-size="11" transform="rotate(90 %d %d)" '
               'text-anchor="middle">win rate</text>' % (W - 12, TOP + ph // 2, W - 12, TOP + ph // 2))
    bw = step * 0.8 / max(1, len(bars))
    for b, (_, colour, rates) in enumerate(bars):
        for i, rd in enumerate(rounds):
            if rd not in rates:
                continue
            x = x_of(i) - step * 0.4 + b * bw
            y = y_rate(rates[rd])
            out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>'
                       % (x, y, bw, TOP + ph - y, colour))
    for _, colour, dashed, levels in lines:
        pts = [(x_of(i), y_level(levels[rd])) for i, rd in enumerate(rounds) if rd in levels]
        if not pts:
            continue
        dash = ' stroke-dasharray="6 4"' if dashed else ""
        out.append('<polyline fill="none" stroke="%s" stroke-width="2"%s points="%s"/>'
                   % (colour, dash, " ".join("%.1f,%.1f" % p for p in pts)))
        if not dashed:
            out += ['<circle cx="%.1f" cy="%.1f" r="3" fill="%s"/>' % (x, y, colour) for x, y in pts]
    for i, rd in enumerate(rounds):
        out.append('<text x="%.1f" y="%d" font-family="sans-serif" font-size="10" text-anchor="middle">%s</text>'
                   % (x_of(i), TOP + ph + 14, esc(rd.split("-")[1])))
    out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#333333"/>' % (LEFT, TOP + ph, W - RIGHT, TOP + ph))
    # Legend under the rounds.
    x = LEFT
    items = [(label, colour, "line", dashed) for label, colour, dashed, levels in lines if levels] + \
            [(label, colour, "bar", False) for label, colour, _ in bars]
    for label, colour, kind, dashed in items:
        y = H - 18
        if kind == "line":
            dash = ' stroke-dasharray="6 4"' if dashed else ""
            out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="2"%s/>'
                       % (x, y - 4, x + 22, y - 4, colour, dash))
        else:
            out.append('<rect x="%d" y="%d" width="22" height="9" fill="%s"/>' % (x, y - 9, colour))
        out.append('<text x="%d" y="%d" font-family="sans-serif" font-size="11">%s</text>' % (x + 28, y, esc(label)))
        x += 40 + 6 * len(label)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (W, H, W, H, "".join(out)))
