// Global new and delete go through the pooled allocator in the program build.
