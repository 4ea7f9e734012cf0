/* String helpers in the style of a small C library. */
typedef unsigned long size_t;

size_t text_length(const char *text)
{
    size_t length = 0;
    while (text[length] != '\0') {
        length = length + 1;
    }
    return length;
}

char *text_copy(char *target, const char *source)
{
    char *start = target;
    /* The terminator is copied before the test ends the loop, so target needs text_length(source)
       + 1 bytes. */
    while ((*target = *source) != '\0') {
        target++;
        source++;
    }
    return start;
}

int text_compare(const char *left, const char *right)
{
    /* Checking only left for its end is enough: if right ends first, the characters differ. */
    for (; *left != '\0' && *left == *right; left++, right++) {
        ;
    }
    /* Unsigned values make bytes above 127 sort after ASCII, even where char is signed. */
    return (unsigned char) *left - (unsigned char) *right;
}

int is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

const char *skip_spaces(const char *text)
{
    while (is_space(*text)) {
        ++text;
    }
    return text;
}
