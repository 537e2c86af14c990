#pragma once
// Grows a database that holds the demo into years of a mid-size steel service centre's work:
// third parties, purchase orders, lots with their movements and balances, sales orders with
// their items, deliveries, reservations, production, separation and expedition, and invoices.
// Every new row is a copy of a demo row of its table with its keys, references, dates,
// quantities and statuses set anew, so every reference points at a row that exists and the
// columns nobody sets keep plausible values. Seeded: the same plan gives the same rows.

#include "server/core/Database.h"

#include <QDate>
#include <vector>

namespace vx::bench {

struct GrowthPlan {
    double years = 1;
    quint64 seed = 1;
    // The last day of the grown years; the documents of the last weeks are the open ones.
    QDate lastDay = QDate(2025, 12, 31);
    // Rows per year of each kind of document (the figures of one mid-size centre).
    int thirdParties = 2000, purchaseOrders = 2700, lots = 30000, salesOrders = 6500, invoices = 18000,
        productionOrders = 6300;
};

struct GrownTable {
    QString table;
    qint64 rows = 0;
};

// Adds the plan's rows in one transaction and moves the key sequences past them; throws
// DatabaseError (adding nothing) when the database lacks the demo rows the copies start from.
std::vector<GrownTable> growDatabase(server::Database &db, const GrowthPlan &plan);

// The company the rows are grown in (the demo's first).
constexpr qint64 kGrownCompany = 1;

} // namespace vx::bench
