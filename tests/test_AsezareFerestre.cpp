/*
 * Checks the window-placement helpers. Centrat puts a rectangle in the middle of a work area, for
 * example (1920−585)/2 = 667 and (1040−330)/2 = 355, but never left of or above its origin.
 * Potrivit maximises on a small screen.
 */
#include "app/AsezareFerestre.h"

#include <gtest/gtest.h>

TEST(AsezareFerestre, CentredOnTheWorkAreaNeverOverItsLeftOrTopEdge)
{
    const QRect zona(0, 0, 1920, 1040);
    EXPECT_EQ(Centrat(zona, QRect(0, 0, 585, 330)), QRect(667, 355, 585, 330));
    EXPECT_EQ(Centrat(QRect(1920, 30, 1280, 994), QRect(5, 5, 441, 325)), QRect(2339, 364, 441, 325));
    EXPECT_EQ(Centrat(zona, QRect(0, 0, 2000, 1100)), QRect(0, 0, 2000, 1100));
    // (1000−301)/2 = 349.5, so the odd remainder is truncated to 349.
    EXPECT_EQ(Centrat(QRect(0, 0, 1000, 700), QRect(0, 0, 301, 100)).x(), 349);
}

TEST(AsezareFerestre, TheMainWindowFillsASmallMonitorAndKeepsItsSizeOnALargeOne)
{
    const TPotrivire mic = Potrivit(QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 728), QRect(0, 0, 869, 623));
    EXPECT_TRUE(mic.maximizata);
    // The expected geometry is the 1366×728 work area inset by 15 on every side.
    EXPECT_EQ(mic.geometrie, QRect(15, 15, 1336, 698));
    const TPotrivire mare = Potrivit(QRect(0, 0, 1920, 1200), QRect(0, 0, 1920, 1160), QRect(0, 0, 869, 623));
    EXPECT_FALSE(mare.maximizata);
    // (1920−869)/2 = 525 and (1160−623)/2 = 268, centred in the work area, not the full screen.
    EXPECT_EQ(mare.geometrie, QRect(525, 268, 869, 623));
}
