// Built only by the layer tests, which expect this include to be refused.
#include PROBE_HEADER
