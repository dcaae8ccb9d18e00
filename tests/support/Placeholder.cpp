// The test harness lives here (see Harness.h once it lands).
