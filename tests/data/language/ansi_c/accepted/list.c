/* A singly linked list of integers with the usual operations. */
typedef unsigned long size_t;

struct node {
    int value;
    struct node *next;
};

typedef struct node node_t;

void *malloc(size_t size);
void free(void *pointer);

node_t *list_push(node_t *head, int value)
{
    node_t *fresh;
    fresh = (node_t *) malloc(sizeof(node_t));
    /* When allocation fails the old head comes back unchanged, so the caller's nodes stay
       reachable. */
    if (fresh == 0) {
        return head;
    }
    fresh->value = value;
    fresh->next = head;
    return fresh;
}

size_t list_length(const node_t *head)
{
    size_t count = 0;
    while (head != 0) {
        count++;
        head = head->next;
    }
    return count;
}

node_t *list_reverse(node_t *head)
{
    node_t *previous = 0;
    while (head != 0) {
        /* Saved first, because the next line overwrites the only link to the rest of the list. */
        node_t *following = head->next;
        head->next = previous;
        previous = head;
        head = following;
    }
    /* This is the old last node, now the head, or null for an empty list. */
    return previous;
}

void list_free(node_t *head)
{
    while (head != 0) {
        /* Read before the free, since the node's memory must not be touched afterwards. */
        node_t *following = head->next;
        free(head);
        head = following;
    }
}
