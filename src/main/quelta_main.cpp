// Entry point of the quelta program.
int main() { return 0; }
