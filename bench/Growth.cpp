/*
 * Fills a demo database with years of generated documents by copying its own rows and overwriting
 * keys, dates, quantities and links. growDatabase runs one Grower inside one transaction; each
 * step of it opens a Cloner per table, which holds demo rows as templates and writes the copies in
 * batches. The steps share lists kept in the Grower: third parties feed orders, received purchase
 * items feed lots, and lots and sales deliveries feed the later documents, so their order in run
 * is fixed. The random choices come from one seeded generator, so adding or moving a draw changes
 * the choices made after it.
 */
#include "bench/Growth.h"

#include "server/core/Schema.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>

namespace vx::bench {

using server::Database;
using server::DatabaseError;

namespace {

// splitmix64: the same numbers on every compiler and library (std's distributions differ).
class Rng {
public:
    // The seed is the whole state: two generators with the same seed give the same sequence.
    explicit Rng(quint64 seed) : s_(seed) {}
    quint64 next()
    {
        // The state moves on by a fixed step and wraps at 64 bits, which unsigned arithmetic
        // allows. The lines after it mix a copy, so the mixing does not touch the state.
        quint64 z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. For n of 1 or less the answer is 0 and no number is drawn, so such a call
    // does not move the sequence.
    qint64 below(qint64 n) { return n <= 1 ? 0 : qint64(next() % quint64(n)); }
    // Both ends can come out: between(2, 4) adds 0, 1 or 2 to 2.
    qint64 between(qint64 lo, qint64 hi) { return lo + below(hi - lo + 1); }
    // The top 53 bits are as many as a double holds exactly; scaled, they give a number from 0 up
    // to but not including 1. So p = 0 is never true and p = 1 always is.
    bool chance(double p) { return double(next() >> 11) * 0x1.0p-53 < p; }
    // The list must not be empty, since below(0) gives 0 and the first element would be read. The
    // lists the Grower loads come from ids, which throws on an empty result, and salesOrders tests
    // its stock list first.
    template <class T>
    const T &pick(const std::vector<T> &v) { return v[size_t(below(qint64(v.size())))]; }

private:
    quint64 s_;
};

// Copies of the demo rows of one table, inserted many rows per statement with "?" parameters.
class Cloner {
public:
    // Reads the columns and the demo rows once. The rows are selected with the same column list
    // that flush inserts with, so position i of a Row is column i of columns_ from the read to the
    // write. An optional condition limits which rows serve as templates.
    Cloner(Database &db, const QString &table, const QString &where = {}) : db_(db), table_(table)
    {
        columns_ = db.tableColumns(table);
        if (columns_.empty())
            throw DatabaseError(QStringLiteral("A tabela %1 não existe.").arg(table));
        QStringList names;
        for (const server::TableColumn &c : columns_)
            names << sql::quoteIdentifier(c.name, db.backend());
        columnList_ = names.join(QLatin1Char(','));
        templates_ = db.query(QStringLiteral("SELECT %1 FROM %2%3").arg(columnList_, table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
                         .rows;
        // add picks a template without testing, so a table with nothing to copy has to stop the
        // growth here.
        if (templates_.empty())
            throw DatabaseError(QStringLiteral("A tabela %1 não tem linhas de demonstração%2 para copiar.")
                                    .arg(table, where.isEmpty() ? QString() : QStringLiteral(" (") + where + QLatin1Char(')')));
        // Both backends take at least 32,766 parameters in one statement.
        batch_ = std::clamp(30000 / int(columns_.size()), 1, 400);
    }
    // Nothing is written on destruction: rows still pending are dropped. Every step therefore
    // calls flush before it ends.
    ~Cloner() = default;

    // Finds the column by name, ignoring case, and throws when it is absent, so a column renamed
    // in the schema stops the growth and is not silently left with the demo value.
    int column(const char *name) const
    {
        const QLatin1StringView n(name);
        for (size_t i = 0; i < columns_.size(); ++i)
            if (columns_[i].name.compare(n, Qt::CaseInsensitive) == 0)
                return int(i);
        throw DatabaseError(QStringLiteral("A tabela %1 não tem a coluna %2.").arg(table_, n));
    }

    // A copy of one of the demo rows (chosen by rng), to be changed and inserted.
    Row &add(Rng &rng)
    {
        // The copy keeps the demo value of every column the caller does not set, so keys and links
        // to other documents must be overwritten or cleared. The reference returned holds only
        // until the next add or done on this Cloner, since the list may move or be emptied.
        pending_.push_back(templates_[size_t(rng.below(qint64(templates_.size())))]);
        return pending_.back();
    }
    void set(Row &row, const char *name, const Value &v) { row[size_t(column(name))] = v; }
    // A day in the column's own form: a date, or that day at the given second of the day.
    void setDay(Row &row, const char *name, const QDate &day, int second = 9 * 3600)
    {
        // Looked up before the test for a null day, so a wrong column name throws even when there
        // is no day to write.
        const int c = column(name);
        if (day.isNull()) {
            // A null day clears the column; callers pass QDate() to remove a date that came with
            // the demo row.
            row[size_t(c)] = Value();
            return;
        }
        // For 5 March 2024 a date column gets 2024-03-05 and any other type gets 2024-03-05
        // 09:00:00 with the default second. A date column ignores the time given.
        const QString d = day.toString(QStringLiteral("yyyy-MM-dd"));
        row[size_t(c)] = columns_[size_t(c)].type == FieldType::Date
                             ? Value(d)
                             : Value(d + QLatin1Char(' ') + QTime(0, 0).addSecs(second).toString(QStringLiteral("HH:mm:ss")));
    }
    // The row just added goes in with the next statement; a full batch is written now.
    void done()
    {
        // The test comes after the row has been filled in, which is why add never writes: a batch
        // sent from there would hold a row still being changed.
        if (int(pending_.size()) >= batch_)
            flush();
    }
    void flush()
    {
        if (pending_.empty())
            return;
        // The marks for one row: three columns give (?,?,?).
        const QString one = QLatin1Char('(') + QStringLiteral("?,").repeated(qsizetype(columns_.size()) - 1) + QStringLiteral("?)");
        QStringList tuples;
        for (size_t i = 0; i < pending_.size(); ++i)
            tuples << one;
        // The values lie row after row, each in column order, to match the marks one by one.
        std::vector<Value> values;
        values.reserve(pending_.size() * columns_.size());
        for (Row &r : pending_)
            for (Value &v : r)
                values.push_back(std::move(v));
        // The counter and the list change only after the statement has succeeded. If it throws,
        // the exception leaves the step and growDatabase rolls everything back.
        db_.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(table_, columnList_, tuples.join(QLatin1Char(','))), values);
        rows_ += qint64(pending_.size());
        pending_.clear();
    }
    // Counts the rows already written, not the pending ones.
    qint64 rows() const { return rows_; }
    const QString &table() const { return table_; }

private:
    // Held by reference: the connection has to outlive the Cloner.
    Database &db_;
    QString table_;
    std::vector<server::TableColumn> columns_;
    QString columnList_;
    std::vector<Row> templates_;
    std::vector<Row> pending_;
    // Rows per statement. A table of 100 columns gets 30000 / 100 = 300; one of 50 columns would
    // get 600 and is held to 400.
    int batch_ = 1;
    qint64 rows_ = 0;
};

// Callers add 1 before each use, so the first new key is one above this result.
qint64 highest(Database &db, const QString &table, const QString &column, const QString &where = {})
{
    const OpenResult r = db.query(QStringLiteral("SELECT MAX(%1) FROM %2%3").arg(column, table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
    return r.rows.empty() ? 0 : r.rows[0][0].toInt();
}

// The highest key a document has anywhere: the demo has items whose header is not among its rows.
qint64 highest(Database &db, const QStringList &tables, const QString &column)
{
    // Starting at 0 means the result is never negative, whatever the tables hold.
    qint64 top = 0;
    for (const QString &t : tables)
        top = std::max(top, highest(db, t, column));
    return top;
}

// Reads the first column of each row, in the order of the select. The callers sort by the number
// itself, so that a random position means the same record each time.
std::vector<qint64> ids(Database &db, const QString &select)
{
    std::vector<qint64> out;
    for (const Row &r : db.query(select).rows)
        out.push_back(r[0].toInt());
    // pick needs at least one element, so an empty list is an error here, with the select in its
    // message.
    if (out.empty())
        throw DatabaseError(QStringLiteral("A demonstração não tem linhas para: %1").arg(select));
    return out;
}

// Plain notation with a point and a fixed number of places, never an exponent: 1250 becomes
// 1250.000.
QString decimal(double v, int scale = 3) { return QString::number(v, 'f', scale); }

// One delivery of a sales order item, as the later documents need it.
struct Delivery {
    // The order and item numbers together with `day` are what later documents copy to refer to
    // this delivery; `day` is the due day, not the day of the order. `open` follows the item, so
    // an open order can have a closed delivery.
    qint64 order, item, product, customer;
    QDate day;
    double quantity;
    bool open;
};

// A lot as later steps refer to it: series, number and warehouse have to be copied together,
// because they name one balance row. `inStock` decides whether a reservation may use it.
struct Lot {
    QString serie;
    qint64 id, product, warehouse;
    QDate day;
    bool inStock;
};

// A line of a purchase order that has been received; `day` is the day of receipt, 5 to 30 days
// after the order.
struct PurchaseItem {
    qint64 order, item, product, supplier;
    QDate day;
};

class Grower {
public:
    // Loads the records every step draws from, before anything is written. An empty list throws,
    // so the demo must have products, warehouses, locations, customers and suppliers.
    Grower(Database &db, const GrowthPlan &plan) : db_(db), plan_(plan), rng_(plan.seed)
    {
        // At least one day. Two years give 730 days, and half a year gives 182.5, rounded up to
        // 183.
        days_ = std::max<qint64>(1, qint64(std::llround(plan.years * 365.0)));
        // The last day counts as one of the days, hence the - 1: one day in all makes first_ equal
        // to lastDay.
        first_ = plan.lastDay.addDays(-(days_ - 1));
        const QString company = QString::number(kGrownCompany);
        products_ = ids(db, QStringLiteral("SELECT ID_Produto FROM CE_Produto WHERE ID_Empresa = %1 ORDER BY ID_Produto").arg(company));
        // A warehouse row has no company in this select; it is found through its cost centre.
        warehouses_ = ids(db, QStringLiteral("SELECT A.ID_Almoxarifado FROM PG_Almoxarifado A JOIN PG_Centro_Custo C ON C.ID_Centro_Custo = A.ID_Centro_Custo"
                                            " WHERE C.ID_Empresa = %1 ORDER BY A.ID_Almoxarifado")
                                 .arg(company));
        locations_ = ids(db, QStringLiteral("SELECT ID_Localizacao FROM CE_Localizacao WHERE ID_Empresa = %1 ORDER BY ID_Localizacao").arg(company));
        // Types 1 and 2 are the ones thirdParties writes for its generated customers and
        // suppliers, which join these two lists.
        customers_ = ids(db, QStringLiteral("SELECT ID_Terceiro FROM PG_Terceiro_Tipo WHERE ID_Tipo_Terceiro = 1 ORDER BY ID_Terceiro"));
        suppliers_ = ids(db, QStringLiteral("SELECT ID_Terceiro FROM PG_Terceiro_Tipo WHERE ID_Tipo_Terceiro = 2 ORDER BY ID_Terceiro"));
    }

    // Each step reads lists the earlier ones filled. Third parties must precede the orders for the
    // new customers and suppliers to be used, lots need the received purchase items, and
    // production, expedition and invoices index into lots_ and deliveries_, which must not be
    // empty by then. The result comes out sorted by table name, as the map keeps it.
    std::vector<GrownTable> run()
    {
        thirdParties();
        purchaseOrders();
        lots();
        salesOrders();
        production();
        separationAndExpedition();
        invoices();
        std::vector<GrownTable> out;
        for (const auto &[table, rows] : counts_)
            out.push_back({table, rows});
        return out;
    }

private:
    // Scales a yearly figure to the length of the plan, with at least one document: 40 a year over
    // 0.01 years is 0.4, which rounds to 0 and becomes 1. That also keeps the divisions by n
    // valid.
    qint64 perYear(int n) const { return std::max<qint64>(1, qint64(std::llround(double(n) * plan_.years))); }
    // The day of the i-th of n documents spread over the years, in order.
    QDate dayOf(qint64 i, qint64 n) const { return first_.addDays(qint64((double(i) + 0.5) * double(days_) / double(n))); }
    // Days from d to the last day of the plan: 0 for the last day itself, negative for a day after
    // it.
    qint64 age(const QDate &d) const { return d.daysTo(plan_.lastDay); }
    // Open documents are those of the last weeks, and a few forgotten older ones.
    bool openAt(const QDate &d, int recentDays, double recentShare, double oldShare)
    {
        // One number is drawn on either path. With 45, 0.7 and 0.01, an order 45 days old is open
        // in seven cases of ten, and one 46 days old in one of a hundred.
        return rng_.chance(age(d) <= recentDays ? recentShare : oldShare);
    }
    // Call after flush, because rows() leaves out what is still pending.
    void count(const Cloner &c) { counts_[c.table()] += c.rows(); }

    void thirdParties()
    {
        // Only parties of the grown company serve as templates here, while the type rows below may
        // come from any party, since their number and type are both overwritten.
        Cloner t(db_, QStringLiteral("PG_Terceiro"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        Cloner kinds(db_, QStringLiteral("PG_Terceiro_Tipo"));
        const qint64 n = perYear(plan_.thirdParties);
        // New numbers start above the highest in the table for all companies, not only for the
        // grown one.
        qint64 id = highest(db_, QStringLiteral("PG_Terceiro"), QStringLiteral("ID_Terceiro"));
        for (qint64 i = 0; i < n; ++i) {
            ++id;
            // About 85 parties in 100 become customers and the others suppliers. The same flag
            // decides the names, the type row and the list the number joins.
            const bool customer = rng_.chance(0.85);
            Row &r = t.add(rng_);
            const QString number = QStringLiteral("%1").arg(id, 5, 10, QLatin1Char('0'));
            t.set(r, "ID_Terceiro", Value(id));
            t.set(r, "Nome_Fantasia", Value((customer ? QStringLiteral("Cliente ") : QStringLiteral("Fornec. ")) + number));
            t.set(r, "Razao_Social", Value((customer ? QStringLiteral("Cliente Gerado ") : QStringLiteral("Fornecedor Gerado ")) + number
                                           + QStringLiteral(" Ltda")));
            // Fourteen digits, different for each party because the number is part of the sum:
            // party 100 gives 10000000000000 + 791900 = 10000000791900.
            t.set(r, "CNPJ_CPF", Value(QStringLiteral("%1").arg(10000000000000ll + id * 7919, 14, 10, QLatin1Char('0'))));
            // The delivery party copied from the demo row would belong to another customer.
            t.set(r, "ID_Terceiro_Entrega", Value());
            t.done();
            Row &k = kinds.add(rng_);
            kinds.set(k, "ID_Terceiro", Value(id));
            kinds.set(k, "ID_Tipo_Terceiro", Value(qint64(customer ? 1 : 2)));
            kinds.done();
            (customer ? customers_ : suppliers_).push_back(id);
        }
        // The last rows rarely fill a batch, so both tables are flushed before they are counted.
        t.flush();
        kinds.flush();
        count(t);
        count(kinds);
    }

    void purchaseOrders()
    {
        Cloner o(db_, QStringLiteral("CO_Pedido"));
        Cloner it(db_, QStringLiteral("CO_Pedido_Item"));
        const qint64 n = perYear(plan_.purchaseOrders);
        // The three tables are searched together because items and lots carry the order number
        // too. A new order that took a number still used there would gain their rows as its own.
        qint64 id = highest(db_, {QStringLiteral("CO_Pedido"), QStringLiteral("CO_Pedido_Item"), QStringLiteral("CE_Lote")}, QStringLiteral("ID_Pedido_Compra"));
        for (qint64 i = 0; i < n; ++i) {
            ++id;
            const QDate day = dayOf(i, n);
            // One decision for the whole order: the status, the received quantities and the list
            // of received items below all follow it.
            const bool open = openAt(day, 45, 0.7, 0.01);
            const qint64 supplier = rng_.pick(suppliers_);
            Row &r = o.add(rng_);
            o.set(r, "ID_Pedido_Compra", Value(id));
            o.set(r, "ID_Empresa", Value(kGrownCompany));
            o.set(r, "ID_Terceiro", Value(supplier));
            // A generated order was not raised by a production order, so the links of the demo row
            // are cleared.
            o.set(r, "ID_Ordem_Producao", Value());
            o.set(r, "ID_OrdProd_Processo", Value());
            // Open orders get status 3 in eight cases of ten and otherwise 2; the others get 5 in
            // 95 of a hundred and otherwise 6.
            o.set(r, "ID_Status_Pedido_Compra", Value(qint64(open ? (rng_.chance(0.8) ? 3 : 2) : (rng_.chance(0.95) ? 5 : 6))));
            o.setDay(r, "Data_Incl_Pedido_Compra", day);
            o.setDay(r, "Data_Aprovacao_Aquisicao", day.addDays(1));
            o.done();
            const qint64 items = rng_.between(2, 4);
            for (qint64 k = 1; k <= items; ++k) {
                const qint64 product = rng_.pick(products_);
                // Multiples of 500, from 1000 to 20000.
                const double q = double(rng_.between(2, 40)) * 500;
                Row &x = it.add(rng_);
                it.set(x, "ID_Pedido_Compra", Value(id));
                it.set(x, "ID_Pedido_Compra_Item", Value(k));
                it.set(x, "ID_Empresa", Value(kGrownCompany));
                it.set(x, "ID_Produto", Value(product));
                it.set(x, "Quantidade_Pedido", Value(decimal(q)));
                // All or nothing: an open order has received none of the quantity, any other the
                // whole of it.
                it.set(x, "Qtde_Recebida_Pedido", Value(decimal(open ? 0 : q)));
                it.set(x, "ID_CO_Status_Pedido_Item", Value(qint64(open ? 1 : 2)));
                it.setDay(x, "Data_Previsao_Entrega", day.addDays(20));
                // These columns tie an item to quotations and production orders of the demo. Left
                // in place, they would make many generated items claim the same few documents.
                for (const char *c : {"ID_Ordem_Producao", "ID_OrdProd_Processo", "ID_OrdProd_Proc_Item", "ID_Cotacao", "ID_Cotacao_Item",
                                      "ID_Ordem_Producao_Processo", "ID_Ordem_Producao_Proc_Item", "ID_OP_Proc_Item_Destino"})
                    it.set(x, c, Value());
                it.done();
                // Only these items can become the origin of a lot in lots(). The day of receipt
                // may fall after the last day of the plan, and then no lot picks the item.
                if (!open)
                    received_.push_back({id, k, product, supplier, day.addDays(rng_.between(5, 30))});
            }
        }
        o.flush();
        it.flush();
        count(o);
        count(it);
    }

    void lots()
    {
        Cloner l(db_, QStringLiteral("CE_Lote"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        Cloner balance(db_, QStringLiteral("CE_Lote_Saldo"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        Cloner lengths(db_, QStringLiteral("CE_Lote_Comprimento"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        Cloner moves(db_, QStringLiteral("CE_Movimento_Lote"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        const qint64 n = perYear(plan_.lots);
        // Balances, lengths and movements carry the lot number as well, so a new lot must be above
        // the highest of all four tables.
        qint64 id = highest(db_, {QStringLiteral("CE_Lote"), QStringLiteral("CE_Lote_Saldo"), QStringLiteral("CE_Lote_Comprimento"), QStringLiteral("CE_Movimento_Lote")}, QStringLiteral("ID_Lote"));
        qint64 move = highest(db_, QStringLiteral("CE_Movimento_Lote"), QStringLiteral("ID_Movimento_Lote"));
        // Looked up once, outside the loop, since it is read for every lot.
        const int serie = l.column("Serie_Lote");
        // The orders were made in order of day, but each receipt adds its own 5 to 30 days. The
        // loop below walks the list with one cursor and needs it sorted by receipt.
        std::sort(received_.begin(), received_.end(), [](const PurchaseItem &a, const PurchaseItem &b) { return a.day < b.day; });
        size_t nextReceived = 0;
        for (qint64 i = 0; i < n; ++i) {
            ++id;
            QDate day = dayOf(i, n);
            // Two lots in five come from a purchase order received by then; the others from production.
            const PurchaseItem *purchase = nullptr;
            // The cursor moves only when an item is taken, so an item becomes one lot at most.
            // Without a received item waiting, the test stops before a number is drawn.
            if (nextReceived < received_.size() && received_[nextReceived].day <= day && rng_.chance(0.4))
                purchase = &received_[nextReceived++];
            // A purchased lot has to be of the product that was ordered; the others may be of any
            // product.
            const qint64 product = purchase ? purchase->product : rng_.pick(products_);
            const qint64 warehouse = rng_.pick(warehouses_);
            const bool inStock = openAt(day, 90, 0.6, 0.02);
            const double q = double(rng_.between(1, 30)) * 250;
            Row &r = l.add(rng_);
            // The series stays as the demo row has it and is copied into the balance, length and
            // movement rows, which find their lot by series and number. The text is taken now
            // because done() may empty the batch.
            const QString s = r[size_t(serie)].toString();
            l.set(r, "ID_Lote", Value(id));
            l.set(r, "ID_Produto", Value(product));
            l.set(r, "ID_Produto_Inicial", Value(product));
            // An entry time from 08:00:00 to 16:59:59.
            l.setDay(r, "Data_Entrada_Lote", day, 8 * 3600 + int(rng_.below(9 * 3600)));
            l.set(r, "Quantidade_Lote", Value(decimal(q)));
            // Supplier, order, item and receipt note are set together or cleared together, so a
            // lot that was not purchased keeps no trace of the demo's purchase.
            l.set(r, "ID_Fornecedor", purchase ? Value(purchase->supplier) : Value());
            l.set(r, "ID_Pedido_Compra", purchase ? Value(purchase->order) : Value());
            l.set(r, "ID_Pedido_Compra_Item", purchase ? Value(purchase->item) : Value());
            l.set(r, "Nota_Fiscal_Recebimento", purchase ? Value(QString::number(100000 + id)) : Value());
            // The empty QDate makes setDay write null for a lot without a purchase.
            l.setDay(r, "Data_Emissao_NF_Recebimento", purchase ? day.addDays(-2) : QDate());
            l.set(r, "Numero_Lote_Fornecedor", Value(QStringLiteral("NLF%1").arg(id, 7, 10, QLatin1Char('0'))));
            // The parent lots of the demo row are not the parents of this one.
            for (const char *c : {"Primeiro_Lote_Pai_Serie_Lote", "Primeiro_Lote_Pai_ID_Lote", "Serie_Lote_Pai", "ID_Lote_Pai", "ID_PT_Entrada_Saida"})
                l.set(r, c, Value());
            l.done();

            Row &b = balance.add(rng_);
            balance.set(b, "Serie_Lote", Value(s));
            balance.set(b, "ID_Lote", Value(id));
            balance.set(b, "ID_Almoxarifado", Value(warehouse));
            balance.set(b, "ID_Localizacao", rng_.chance(0.3) ? Value(rng_.pick(locations_)) : Value());
            // A lot out of stock keeps its balance row with 0, as the stock searches have to read
            // past such rows.
            balance.set(b, "Saldo_Atual_Lote", Value(decimal(inStock ? q : 0)));
            balance.set(b, "Valor_Atual_Lote", Value(decimal(inStock ? q * 6.5 : 0, 2)));
            // The balance row keeps the owner of its template. The length and movement rows repeat
            // it so that all describe the same balance, and the copy is made before done() can
            // empty the batch.
            const Value owner = b[size_t(balance.column("ID_Terceiro"))];
            balance.done();

            // About 15 lots in 100 also get a row by length.
            if (rng_.chance(0.15)) {
                Row &c = lengths.add(rng_);
                lengths.set(c, "Serie_Lote", Value(s));
                lengths.set(c, "ID_Lote", Value(id));
                lengths.set(c, "ID_Almoxarifado", Value(warehouse));
                lengths.set(c, "ID_Terceiro", owner);
                lengths.set(c, "Saldo_Atual_Lote_Compr", Value(decimal(inStock ? q : 0)));
                lengths.setDay(c, "Data_Entr_Lote_Compr", day);
                lengths.setDay(c, "Dt_Ult_Movto_Lote_Compr", day);
                lengths.done();
            }
            // The entry, then the exits that consumed it (about 6.5 movements a lot).
            const qint64 count = rng_.between(4, 9);
            for (qint64 k = 0; k < count; ++k) {
                Row &m = moves.add(rng_);
                // Movements have their own running number, across all lots.
                moves.set(m, "ID_Movimento_Lote", Value(++move));
                moves.set(m, "Serie_Lote", Value(s));
                moves.set(m, "ID_Lote", Value(id));
                moves.set(m, "ID_Almoxarifado", Value(warehouse));
                moves.set(m, "ID_Terceiro", owner);
                // The entry, k = 0, falls on the day of the lot. An exit falls k times 1 to 12
                // days later, so the second can come before the first, and none goes past the last
                // day. Ten minutes more for each k keep movements of one day apart: 07:00, 07:10,
                // 07:20.
                moves.setDay(m, "Data_Movto_Lote", std::min(plan_.lastDay, day.addDays(k * rng_.between(1, 12))), 7 * 3600 + int(k) * 600);
                // The entry brings the whole quantity and each exit takes one share: 1000 in four
                // movements is 1000, then three times -250.
                moves.set(m, "Qtde_Movto_Lote", Value(decimal(k == 0 ? q : -q / double(count))));
                moves.set(m, "Num_Doc_Movto_Lote", Value(move));
                moves.done();
            }
            // Lots join the list in order of day, which production() relies on to match lots and
            // deliveries of about the same time.
            lots_.push_back({s, id, product, warehouse, day, inStock});
        }
        // Pointers, because a Cloner must be flushed itself and not a copy of it.
        for (Cloner *c : {&l, &balance, &lengths, &moves}) {
            c->flush();
            count(*c);
        }
    }

    void salesOrders()
    {
        Cloner o(db_, QStringLiteral("VD_Pedido"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        Cloner it(db_, QStringLiteral("VD_Pedido_Item"));
        Cloner dl(db_, QStringLiteral("VD_Pedido_Item_Entrega"));
        Cloner rs(db_, QStringLiteral("VD_Pedido_Item_Entrega_Reserva"));
        const qint64 n = perYear(plan_.salesOrders);
        // The order number appears in all these tables, and the highest of them counts, as for
        // purchase orders.
        qint64 id = highest(db_, {QStringLiteral("VD_Pedido"), QStringLiteral("VD_Pedido_Item"), QStringLiteral("VD_Pedido_Item_Entrega"), QStringLiteral("VD_Pedido_Item_Entrega_Reserva"), QStringLiteral("PR_Expedicao"), QStringLiteral("PR_Ordem_Separacao_Item"), QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino"), QStringLiteral("FA_Nota_Fiscal_Item")}, QStringLiteral("ID_Pedido_Venda"));
        // Pointers into lots_, valid because no later step adds to that list.
        std::vector<const Lot *> stock;
        for (const Lot &l : lots_)
            if (l.inStock)
                stock.push_back(&l);
        for (qint64 i = 0; i < n; ++i) {
            ++id;
            const QDate day = dayOf(i, n);
            const qint64 customer = rng_.pick(customers_);
            // Approved and pending: most orders of the last two months, a few forgotten older ones.
            const bool open = openAt(day, 60, 0.7, 0.015);
            // 9 is the status contextOf and the delivery searches look for as pending. Of the
            // other orders nine in ten get 10 and the rest 5.
            const qint64 status = open ? 9 : (rng_.chance(0.9) ? 10 : 5);
            Row &r = o.add(rng_);
            o.set(r, "ID_Pedido_Venda", Value(id));
            o.set(r, "ID_Terceiro", Value(customer));
            // The order is delivered to the customer itself, replacing the demo's delivery party.
            o.set(r, "ID_Terceiro_Entrega", Value(customer));
            // Issued between 08:00:00 and 17:59:59.
            o.setDay(r, "Data_Emissao_PV", day, 8 * 3600 + int(rng_.below(10 * 3600)));
            o.set(r, "ID_Status_Pedido_Venda", Value(status));
            o.set(r, "Pedido_Compra_Cliente", Value(QStringLiteral("OC-%1").arg(id, 7, 10, QLatin1Char('0'))));
            o.set(r, "ID_Troca", Value());
            o.done();
            const qint64 items = rng_.between(3, 7);
            for (qint64 k = 1; k <= items; ++k) {
                const qint64 product = rng_.pick(products_);
                const double q = double(rng_.between(1, 20)) * 250;
                // One item in ten of an open order is already closed. For a closed order the test
                // stops before drawing a number.
                const bool itemOpen = open && rng_.chance(0.9);
                Row &x = it.add(rng_);
                it.set(x, "ID_Pedido_Venda", Value(id));
                it.set(x, "ID_Pedido_Venda_Item", Value(k));
                it.set(x, "ID_Empresa", Value(kGrownCompany));
                it.set(x, "ID_Produto", Value(product));
                // An open item gets 1. Status 2 appears only in orders of status 5, for three
                // closed items in ten; the remaining closed items get 3.
                it.set(x, "ID_Status_Pedido_Item", Value(qint64(itemOpen ? 1 : (status == 5 && rng_.chance(0.3) ? 2 : 3))));
                // Built from customer and product alone, so repeated orders of the same product by
                // a customer share the code: customer 42 and product 7 give CM00042-007.
                it.set(x, "Codigo_Material_no_Cliente", Value(QStringLiteral("CM%1-%2").arg(customer, 5, 10, QLatin1Char('0')).arg(product, 3, 10, QLatin1Char('0'))));
                it.set(x, "Qtde_Total_Pedida_Item_PV", Value(decimal(q)));
                it.set(x, "Qtde_Total_Atendida_Item_PV", Value(decimal(itemOpen ? 0 : q)));
                it.set(x, "Qtde_Pecas_Item_PV", Value(rng_.between(1, 40)));
                it.done();
                // Each item has a single delivery, due 7 to 30 days after the order, which can be
                // later than the last day of the plan. The day is also copied into reservations
                // and later documents as part of the link to this delivery.
                const QDate due = day.addDays(rng_.between(7, 30));
                Row &d = dl.add(rng_);
                dl.set(d, "ID_Pedido_Venda", Value(id));
                dl.set(d, "ID_Pedido_Venda_Item", Value(k));
                dl.setDay(d, "Data_Entrega_Item_PV", due);
                dl.set(d, "Quantidade_Pedida_Item_PV", Value(decimal(q)));
                dl.set(d, "Quantidade_Atendida_Item_PV", Value(decimal(itemOpen ? 0 : q)));
                dl.set(d, "ID_Status_PV_Item_Entrega", Value(qint64(itemOpen ? 1 : 2)));
                dl.setDay(d, "Data_Para_Entrega", due.addDays(-2));
                dl.done();
                // Half of the open items get a reservation, when any lot is in stock. The test for
                // an empty list comes before pick, which needs an element.
                if (itemOpen && !stock.empty() && rng_.chance(0.5)) {
                    const Lot &lot = *rng_.pick(stock);
                    Row &v = rs.add(rng_);
                    // The reservation template is taken from any company, so the company is set
                    // here along with the keys.
                    rs.set(v, "ID_Empresa", Value(kGrownCompany));
                    rs.set(v, "ID_Pedido_Venda", Value(id));
                    rs.set(v, "ID_Pedido_Venda_Item", Value(k));
                    rs.setDay(v, "Data_Entrega_Item_PV", due);
                    rs.set(v, "Serie_Lote", Value(lot.serie));
                    rs.set(v, "ID_Lote", Value(lot.id));
                    rs.set(v, "ID_Almoxarifado", Value(lot.warehouse));
                    // Half of the quantity ordered, so a reserved delivery still lacks the other
                    // half.
                    rs.set(v, "Quantidade_Reservada_PV", Value(decimal(q / 2)));
                    rs.set(v, "Reserva_Ativa", Value(QStringLiteral("S")));
                    rs.set(v, "Reserva_Confirm", Value(rng_.chance(0.5) ? QStringLiteral("S") : QStringLiteral("N")));
                    rs.done();
                }
                // Closed deliveries are kept too: invoices() uses only those, while production()
                // and the expedition step read both kinds.
                deliveries_.push_back({id, k, product, customer, due, q, itemOpen});
            }
        }
        for (Cloner *c : {&o, &it, &dl, &rs}) {
            c->flush();
            count(*c);
        }
    }

    // Production orders, each cutting one lot for one delivery: one process, item and destination.
    void production()
    {
        Cloner op(db_, QStringLiteral("PR_Ordem_Producao"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        Cloner pr(db_, QStringLiteral("PR_Ordem_Producao_Processo"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        Cloner pi(db_, QStringLiteral("PR_Ordem_Producao_Proc_Item"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        Cloner ds(db_, QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        const qint64 n = perYear(plan_.productionOrders);
        // All four tables carry the production order number, so the highest of them is the start.
        qint64 id = highest(db_, {QStringLiteral("PR_Ordem_Producao"), QStringLiteral("PR_Ordem_Producao_Processo"), QStringLiteral("PR_Ordem_Producao_Proc_Item"), QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino")}, QStringLiteral("ID_Ordem_Producao"));
        // The destination has a key of its own, separate from the order number, which also repeats
        // in the other tables.
        qint64 dest = highest(db_, QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino"), QStringLiteral("ID_OP_Proc_Item_Destino"));
        for (qint64 i = 0; i < n; ++i) {
            ++id;
            // Walks the deliveries at the pace of the orders, with a small random step. With 600
            // deliveries and 200 orders, order 100 takes delivery 300, 301 or 302. The random step
            // could pass the end of the list, so the index is held to the last element.
            const Delivery &d = deliveries_[size_t(std::min<qint64>(qint64(deliveries_.size()) - 1,
                                                                     i * qint64(deliveries_.size()) / n + rng_.below(3)))];
            // The same walk over the lots, without the random step, so early orders cut early
            // lots.
            const Lot &lot = lots_[size_t(std::min<qint64>(qint64(lots_.size()) - 1, i * qint64(lots_.size()) / n))];
            // Production is dated 2 to 6 days before the delivery is due.
            const QDate day = d.day.addDays(-rng_.between(2, 6));
            // The process of an open delivery is pending or waiting; the others are finished.
            const qint64 process = d.open ? (rng_.chance(0.6) ? 1 : 2) : 3;
            Row &r = op.add(rng_);
            op.set(r, "ID_Ordem_Producao", Value(id));
            op.set(r, "Serie_Lote_Inicial", Value(lot.serie));
            op.set(r, "ID_Lote_Inicial", Value(lot.id));
            op.set(r, "ID_Almoxarifado_Inicial", Value(lot.warehouse));
            op.setDay(r, "Data_Ordem_Producao", day);
            op.set(r, "ID_Status_Ordem_Producao", Value(qint64(d.open ? 1 : 3)));
            // An order copied from a cancelled demo row must not stay cancelled, so both the
            // person and the date are cleared.
            op.set(r, "ID_Resp_Cancelamento", Value());
            op.setDay(r, "Data_Cancelamento", QDate());
            op.done();
            Row &p = pr.add(rng_);
            pr.set(p, "ID_Ordem_Producao", Value(id));
            // Each generated order has one process with one item, so these numbers are fixed at 1
            // and must agree in the process, item and destination rows.
            pr.set(p, "ID_Ordem_Producao_Proc", Value(qint64(1)));
            pr.set(p, "Serie_Lote_Pai", Value(lot.serie));
            pr.set(p, "ID_Lote_Pai", Value(lot.id));
            pr.set(p, "ID_Almoxarifado_Pai", Value(lot.warehouse));
            pr.set(p, "ID_Status_Processo", Value(process));
            pr.setDay(p, "Data_Inicio_Processo", day);
            // Only a finished process has end dates, one day after it began; for the others setDay
            // writes null.
            pr.setDay(p, "Data_Finalizacao_Processo", process == 3 ? day.addDays(1) : QDate());
            pr.setDay(p, "Data_Conclusao_Processo", process == 3 ? day.addDays(1) : QDate());
            // Links to purchases, expeditions and cancellations of the demo row.
            for (const char *c : {"ID_Pedido_Compra", "ID_Expedicao", "ID_Resp_Cancelamento"})
                pr.set(p, c, Value());
            pr.done();
            Row &x = pi.add(rng_);
            pi.set(x, "ID_Ordem_Producao", Value(id));
            pi.set(x, "ID_Ordem_Producao_Proc", Value(qint64(1)));
            pi.set(x, "ID_Ordem_Producao_Proc_Item", Value(qint64(1)));
            pi.set(x, "ID_Produto_Filho", Value(d.product));
            pi.set(x, "Quantidade_Proc_Item", Value(decimal(d.quantity)));
            for (const char *c : {"ID_Pedido_Compra", "ID_Pedido_Compra_Item", "ID_Resp_Cancelamento"})
                pi.set(x, c, Value());
            pi.done();
            Row &t = ds.add(rng_);
            ds.set(t, "ID_OP_Proc_Item_Destino", Value(++dest));
            ds.set(t, "ID_Ordem_Producao", Value(id));
            ds.set(t, "ID_Ordem_Producao_Processo", Value(qint64(1)));
            ds.set(t, "ID_Ordem_Producao_Proc_Item", Value(qint64(1)));
            // Order, item and due day together tie the production to its delivery, so all three
            // come from the same record.
            ds.set(t, "ID_Pedido_Venda", Value(d.order));
            ds.set(t, "ID_Pedido_Venda_Item", Value(d.item));
            ds.setDay(t, "Data_Entrega_Item_PV", d.day);
            ds.set(t, "Qtde_OP_Proc_Item_Destino", Value(decimal(d.quantity)));
            ds.set(t, "Qtde_Pecas_OP_ProcItem_Destino", Value(rng_.between(1, 40)));
            // No lot has been produced yet in these rows and no process follows, so the links of
            // the template are removed.
            for (const char *c : {"ID_Resp_Cancelamento", "Serie_Lote_Filho", "ID_Lote_Filho", "Proximo_Processo_ID_PV", "Proximo_Processo_ID_PV_Item"})
                ds.set(t, c, Value());
            ds.setDay(t, "Data_Cancelamento", QDate());
            ds.done();
        }
        for (Cloner *c : {&op, &pr, &pi, &ds}) {
            c->flush();
            count(*c);
        }
    }

    // Every delivery was expedited once ready (the open ones partly); one in ten went through a
    // separation order first.
    void separationAndExpedition()
    {
        Cloner so(db_, QStringLiteral("PR_Ordem_Separacao"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        Cloner si(db_, QStringLiteral("PR_Ordem_Separacao_Item"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        Cloner ex(db_, QStringLiteral("PR_Expedicao"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        // Items can carry a separation number that no header has, so both tables count.
        qint64 separation = highest(db_, {QStringLiteral("PR_Ordem_Separacao"), QStringLiteral("PR_Ordem_Separacao_Item")}, QStringLiteral("ID_Ordem_Separacao"));
        qint64 expedition = highest(db_, QStringLiteral("PR_Expedicao"), QStringLiteral("ID_Expedicao"));
        for (const Delivery &d : deliveries_) {
            // One lot, drawn from the whole list, serves both the separation item and the
            // expedition of a delivery.
            const Lot &lot = lots_[size_t(rng_.below(qint64(lots_.size())))];
            if (rng_.chance(0.1)) {
                ++separation;
                Row &r = so.add(rng_);
                so.set(r, "ID_Ordem_Separacao", Value(separation));
                so.set(r, "ID_Pedido_Venda", Value(d.order));
                // An open delivery has status 1 or 2 with equal chance; a closed one has 3.
                so.set(r, "ID_Status_Ordem_Separacao", Value(qint64(d.open ? (rng_.chance(0.5) ? 1 : 2) : 3)));
                so.setDay(r, "Data_Inclusao_OS", d.day.addDays(-1));
                so.set(r, "ID_Resp_Cancelamento", Value());
                so.done();
                Row &x = si.add(rng_);
                si.set(x, "ID_Ordem_Separacao", Value(separation));
                // A separation order has a single item here.
                si.set(x, "ID_Ordem_Separacao_Item", Value(qint64(1)));
                si.set(x, "ID_Pedido_Venda", Value(d.order));
                si.set(x, "ID_Pedido_Venda_Item", Value(d.item));
                si.setDay(x, "Data_Entrega_Item_PV", d.day);
                si.set(x, "Serie_Lote", Value(lot.serie));
                si.set(x, "ID_Lote", Value(lot.id));
                si.set(x, "ID_Almoxarifado", Value(lot.warehouse));
                si.set(x, "Quantidade_Solicitada", Value(decimal(d.quantity)));
                si.set(x, "ID_Status_OS_Item", Value(qint64(1)));
                for (const char *c : {"Serie_Lote_Filho", "ID_Lote_Filho", "ID_Resp_Cancelamento"})
                    si.set(x, c, Value());
                si.done();
            }
            // Seven open deliveries in ten stop here with no expedition; they may still have a
            // separation order from the block above. A closed delivery always goes on.
            if (d.open && !rng_.chance(0.3))
                continue;
            Row &e = ex.add(rng_);
            ex.set(e, "ID_Expedicao", Value(++expedition));
            ex.set(e, "ID_Pedido_Venda", Value(d.order));
            ex.set(e, "ID_Pedido_Venda_Item", Value(d.item));
            // The due day is copied unchanged, since together with the order and item it
            // identifies the delivery.
            ex.setDay(e, "Data_Entrega_Item_PV", d.day);
            ex.set(e, "Serie_Lote", Value(lot.serie));
            ex.set(e, "ID_Lote", Value(lot.id));
            ex.set(e, "ID_Almoxarifado", Value(lot.warehouse));
            ex.set(e, "ID_Status_Expedicao", Value(qint64(d.open ? 1 : 2)));
            ex.set(e, "Quantidade_Liberada", Value(decimal(d.quantity)));
            ex.setDay(e, "Data_para_Entrega", d.day);
            ex.setDay(e, "Data_Inclusao", d.day.addDays(-1));
            // The expedition is tied to the sales delivery alone. The production and separation
            // numbers of the template would point at demo documents.
            for (const char *c : {"ID_Ordem_Producao", "ID_Ordem_Producao_Proc", "ID_Ordem_Separacao", "ID_Ordem_Separacao_Item", "ID_Resp_Cancelamento"})
                ex.set(e, c, Value());
            ex.done();
        }
        for (Cloner *c : {&so, &si, &ex}) {
            c->flush();
            count(*c);
        }
    }

    // Invoices of the delivered items, a few days after each delivery: 2.4 items each.
    void invoices()
    {
        Cloner nf(db_, QStringLiteral("FA_Nota_Fiscal"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        Cloner it(db_, QStringLiteral("FA_Nota_Fiscal_Item"), QStringLiteral("ID_Empresa = %1").arg(kGrownCompany));
        const qint64 n = perYear(plan_.invoices);
        // Pointers into deliveries_, which is complete by now. The list keeps the order of the
        // sales orders, so a position in it is roughly a point in time.
        std::vector<const Delivery *> delivered;
        for (const Delivery &d : deliveries_)
            if (!d.open)
                delivered.push_back(&d);
        // Without a closed delivery there is nothing to invoice. The step ends with no row
        // written, and the two invoice tables are missing from the counts.
        if (delivered.empty())
            return;
        std::map<QString, qint64> numbers; // the next number of each series
        const int serie = nf.column("ID_Serie");
        for (qint64 i = 0; i < n; ++i) {
            const Delivery &d = *delivered[size_t(std::min<qint64>(qint64(delivered.size()) - 1, i * qint64(delivered.size()) / n))];
            // From the due day to 3 days later, but never after the last day of the plan.
            const QDate day = std::min(plan_.lastDay, d.day.addDays(rng_.between(0, 3)));
            Row &r = nf.add(rng_);
            // The series stays as the demo row has it, and it decides which counter numbers the
            // invoice.
            const QString s = r[size_t(serie)].toString();
            // The highest number of a series is read from the database once, when the series first
            // appears, and counted in memory from then on. Rows still pending would be missing
            // from a later read. With 120 in the headers and 125 in the items, the first new
            // invoice is 126.
            auto at = numbers.find(s);
            if (at == numbers.end())
                at = numbers.emplace(s, std::max(highest(db_, QStringLiteral("FA_Nota_Fiscal"), QStringLiteral("ID_Nota_Fiscal"),
                                                         QStringLiteral("ID_Serie = %1").arg(s.toLongLong())),
                                                 highest(db_, QStringLiteral("FA_Nota_Fiscal_Item"), QStringLiteral("ID_Nota_Fiscal"),
                                                         QStringLiteral("ID_Serie = %1").arg(s.toLongLong()))))
                         .first;
            const qint64 number = ++at->second;
            // Four invoices in 100 get status 5; of the others seven in ten get 3 and the rest 2.
            const qint64 status = rng_.chance(0.04) ? 5 : (rng_.chance(0.7) ? 3 : 2);
            nf.set(r, "ID_Nota_Fiscal", Value(number));
            nf.set(r, "ID_Terceiro", Value(d.customer));
            // The three times keep their order within a day: entered at 08:00, issued from 09:00
            // to 16:59:59, gone at 17:00.
            nf.setDay(r, "Data_Inclusao_NF_Fat", day, 8 * 3600);
            nf.setDay(r, "Data_Emissao_NF_Fat", day, 9 * 3600 + int(rng_.below(8 * 3600)));
            nf.setDay(r, "Data_Saida_NF_Fat", day, 17 * 3600);
            nf.set(r, "ID_Status_Faturamento", Value(status));
            // These columns link the demo invoice to exchanges, loads, requests and other
            // invoices, none of which concern the copy.
            for (const char *c : {"ID_Troca", "ID_Carregamento", "ID_Solicitacao_NF_Criada", "ID_Serie_NF_Gerada", "ID_Nota_Fiscal_NF_Gerada",
                                  "ID_PT_Entrada_Saida", "ID_Solicitacao_NF", "ID_Status_Antes_Cancelamento", "ID_Resp_Cancelamento_NF"})
                nf.set(r, c, Value());
            // Status 5 is the only one that gets a cancellation date, the day after the invoice.
            nf.setDay(r, "Data_Cancelamento_NF", status == 5 ? day.addDays(1) : QDate());
            nf.done();
            // 1 to 4 items of the same order (2.4 on average).
            const qint64 items = rng_.chance(0.4) ? rng_.between(3, 4) : rng_.between(1, 2);
            for (qint64 k = 1; k <= items; ++k) {
                const Delivery &of = k == 1 ? d : *delivered[size_t(std::min<qint64>(qint64(delivered.size()) - 1,
                                                                                    i * qint64(delivered.size()) / n + k - 1))];
                const Lot &lot = lots_[size_t(rng_.below(qint64(lots_.size())))];
                Row &x = it.add(rng_);
                // Series and number together are the key of the header, so each item repeats both.
                it.set(x, "ID_Serie", Value(s.toLongLong()));
                it.set(x, "ID_Nota_Fiscal", Value(number));
                it.set(x, "ID_Nota_Fiscal_Item", Value(k));
                it.set(x, "ID_Pedido_Venda", Value(of.order));
                it.set(x, "ID_Pedido_Venda_Item", Value(of.item));
                it.setDay(x, "Data_Entrega_Item_PV", of.day);
                it.set(x, "ID_Produto_Item_Fat", Value(of.product));
                it.set(x, "ID_Lote_Item_Fat", Value(lot.id));
                it.set(x, "ID_Almox_Item_Fat", Value(lot.warehouse));
                it.set(x, "Quantidade_Item_Fat", Value(decimal(of.quantity)));
                // The item refers to the sales delivery and the lot only; the other origins of the
                // template are cleared.
                for (const char *c : {"ID_Solicitacao_NF", "ID_Solicitacao_NF_Item", "ID_Ordem_Producao", "ID_Ordem_Producao_Proc", "ID_Carregamento",
                                      "ID_Carregamento_Item", "ID_Expedicao_Criada"})
                    it.set(x, c, Value());
                it.done();
            }
        }
        for (Cloner *c : {&nf, &it}) {
            c->flush();
            count(*c);
        }
    }

    Database &db_;
    // A copy, so the plan passed in may go away or change.
    GrowthPlan plan_;
    Rng rng_;
    // Length of the generated period in days; dayOf spreads documents over it.
    qint64 days_ = 365;
    QDate first_;
    // Customers and suppliers start with the demo's own and grow in thirdParties(); the other
    // three lists stay as loaded.
    std::vector<qint64> products_, warehouses_, locations_, customers_, suppliers_;
    // Filled by purchaseOrders(), then sorted and used up by lots().
    std::vector<PurchaseItem> received_;
    std::vector<Lot> lots_;
    // One entry for each generated item of a sales order, in the order of the orders.
    std::vector<Delivery> deliveries_;
    // Rows written per table, added up by count().
    std::map<QString, qint64> counts_;
};

} // namespace

std::vector<GrownTable> growDatabase(Database &db, const GrowthPlan &plan)
{
    // Written as !(years > 0) so that a value that is not a number is refused too. An invalid last
    // day would make every generated date invalid.
    if (!(plan.years > 0) || !plan.lastDay.isValid())
        throw DatabaseError(QStringLiteral("Informe um número de anos maior que zero e o último dia."));
    // One transaction around the whole growth: after an error in any step the demo is as it was,
    // not half grown.
    db.begin();
    try {
        // The constructor's reads run in here as well, so a demo that lacks the needed records
        // ends in the same rollback.
        std::vector<GrownTable> grown = Grower(db, plan).run();
        db.commit();
        // The rows went in with keys chosen above, and in PostgreSQL an insert with an explicit
        // key leaves the sequence where it was.
        server::advanceKeySequences(db);
        // PostgreSQL's autovacuum would analyse the grown tables within the minute; a benchmark
        // that starts at once must not plan on the empty tables' statistics.
        if (db.backend() == sql::Backend::PostgreSQL)
            db.script(QStringLiteral("ANALYZE"));
        return grown;
    } catch (...) {
        db.rollback();
        // Passes on the original exception with its own type and message, after the rollback.
        throw;
    }
}

} // namespace vx::bench
