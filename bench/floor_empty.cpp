// The benchmark's lowest floor: a program that starts and ends, built as the
// program is. What any process costs on the machine: its creation, the
// loading of the executable and the C library, and its end.
int main() {
    return 0;
}
