// Marks what the shared library exports: the rest of its symbols stay hidden.
#pragma once

#define PELMORA_EXPORT __attribute__((visibility("default")))
