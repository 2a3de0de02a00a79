#include "valuerules/CNPValid.h"
#include "valuerules/NotaDinText.h"

#include <gtest/gtest.h>

TEST(RegulaValori, NotaDinTextReadsWholePartAndTwoDecimals)
{
    const struct {
        const char* text;
        qint64 zecimiimi;
    } cazuri[] = {
        {"9,50", 95000}, {"9,5", 95000}, {"9.5", 95000}, {"10", 100000}, {"9,567", 95600}, {"9,5,3", 95000},
        {"", 0}, {"abc", 0}, {"0,00", 0}, {",7", 7000}, {"nota 8", 80000}, {"5,", 50000}, {"-4,5", 45000},
        {"99999999999999999999", 999999999999990000},  // too many digits: kept within range, never overflowing
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(NotaDinText(QString::fromUtf8(caz.text)), caz.zecimiimi) << caz.text;
}

TEST(RegulaValori, CNPValidChecksFormDateAndControlDigit)
{
    const struct {
        const char* cnp;
        bool valid;
    } cazuri[] = {
        {"1000101000009", true},    // weighted sum 9: control digit 9
        {"1000101000008", false},
        {"100010100000", false},    // 12 digits
        {"10001010000099", false},  // 14 digits
        {"100010100000A", false},
        {" 1000101000009", false},
        {"1000101000009 ", false},
        // first digit other than 1, 2, 5, 6: refused though the control digit is right
        {"0000101000007", false},
        {"3000101000002", false},
        {"4000101000004", false},
        {"7000101000001", false},
        {"8000101000001", false},
        {"9000101000003", false},
        {"2000101000000", true},    // the same date with the first digits allowed
        {"5000101000006", true},
        {"6000101000008", true},
        {"1000001000005", false},   // month 00
        {"1001301000007", false},   // month 13
        {"1000100000006", false},   // day 00
        {"1000132000008", false},   // day 32
        {"1000229000005", true},    // 29 February 2000
        {"1010229000003", false},   // 29 February 2001
        {"5040229000005", true},    // year 04 counts as 2004
        {"2990101123452", true},
        {"2990101123453", false},
        {"1960101000031", true},    // remainder 10 counts as 1
        {"1960101000030", false},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(CNPValid(QString::fromLatin1(caz.cnp)), caz.valid) << caz.cnp;
}
