#include <cstdio>
int main() { std::puts("crystal-guard"); return 0; }
