// Companies and approvals. A client writes only rows of its session's company: on the demo (two
// companies), a user of the branch (company 2) with every right there tries every table that
// holds a company's rows against the head office's rows; the tables and commands whose rows
// belong to other companies by design follow their own rule. An approval is its approver's:
// every approval command is sent by the document's issuer, by an approver of another level and
// by the right approver; and nobody names himself (or whom the approver search would not
// offer) as a document's approver.

#include "server/access/Rights.h"
#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/core/Access.h"
#include "server/core/Schema.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"
#include "server/tests/Backends.h"
#include "server/tests/CompanyFixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// Compared whole with the refusal of a single row, so a change in the server's wording must be
// made here too. It is one of the two texts the sweep below counts as the company rule's own
// answer; the other, for inserts, names the session's company and is built in the test.
const QString OtherCompanyRow = QStringLiteral("Registro não encontrado nesta empresa.");

// Adds nothing to the fixture: the separate name gives these tests their own suite, which the
// instantiation at the end of the file runs on each backend.
class CompanyTest : public CompanyFixture {};

// The schema's tables whose rows belong to one company: those with the company column, and
// those tied by a cascading or declared parent reference to one with it. Each with the select
// of the head office's rows and the parent the tie names (none for the column itself).
struct CompanyTable {
    // Spelled as schemaTables() gives it; comparisons with names from elsewhere ignore case.
    QString table;
    // Complete SQL without ORDER BY or LIMIT: the sweep runs it as it stands for the before and
    // after pictures, and appends " LIMIT 1" to it for a sample row.
    QString headOffice; // select of company 1's rows, every column
    // Borrowed from the lists held by the core, so an entry must not outlive the ServerCore it was
    // built from. Null also tells the sweep that the table has the company column itself, and so
    // that a row can be moved by updating that column.
    const DeclaredReference *parent = nullptr;
};

// Walks the schema's tables and lists each at most once: by its own company column if it has one,
// otherwise by the first tie that leads to a table with the column. Ties are followed one step
// only, so a table whose parent is itself only tied to a company is left out. Tables reached
// neither way are left out as well.
std::vector<CompanyTable> companyTables(ServerCore &core)
{
    Database &db = core.database();
    const QString column = core.companyRule().column;
    // Asks the database for the columns instead of keeping a list here, so a table added to the
    // schema enters the sweep by itself. Case is ignored because PostgreSQL folds unquoted
    // identifiers to lower case, and the name read back need not have the rule's spelling.
    const auto hasCompany = [&](const QString &table) {
        for (const TableColumn &c : db.tableColumns(table))
            if (c.name.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // Cascading references go in first and the company rule's declared parents after them. The
    // order matters, since the search below stops at the first tie that fits. The vector holds
    // pointers into the core's own lists, not copies.
    std::vector<const DeclaredReference *> ties;
    for (const DeclaredReference &r : core.references().references())
        if (r.cascade)
            ties.push_back(&r);
    for (const DeclaredReference &r : core.companyRule().parents)
        ties.push_back(&r);
    std::vector<CompanyTable> out;
    for (const QString &table : schemaTables()) {
        // The column wins over a tie: a table that has both is selected by its own value and gets
        // a null parent, which lets the sweep try the move into company 2.
        if (hasCompany(table)) {
            out.push_back({table, QStringLiteral("SELECT * FROM %1 WHERE %2 = 1").arg(table, column), nullptr});
            continue;
        }
        for (const DeclaredReference *r : ties) {
            // A tie counts only if the table it refers to has the company column itself; otherwise
            // the EXISTS below would name a column the parent lacks.
            if (r->table.compare(table, Qt::CaseInsensitive) != 0 || !hasCompany(r->referred))
                continue;
            QStringList on;
            // Pairs the i-th referring column with the i-th referred one, so a composite key is
            // matched in full. Columns {A, B} referring to {X, Y} give "P.X = C.A AND P.Y = C.B";
            // with only the first pair, rows under another company's parent could be taken for the
            // head office's.
            for (qsizetype i = 0; i < r->columns.size(); ++i)
                on << QStringLiteral("P.%1 = C.%2").arg(r->referredColumns[i], r->columns[i]);
            // EXISTS, not a join: each child row appears once, and C.* yields the child's columns
            // alone, which the sweep needs because it sends that row back as a delta.
            out.push_back({table,
                           QStringLiteral("SELECT C.* FROM %1 C WHERE EXISTS (SELECT 1 FROM %2 P WHERE %3 AND P.%4 = 1)")
                               .arg(table, r->referred, on.join(QStringLiteral(" AND ")), column),
                           r});
            // One entry per table even when several parents fit, otherwise the sweep would try the
            // same table twice.
            break;
        }
    }
    return out;
}

// True for a table with a cross-company rule under which rights in the session's own company are
// enough. Such a table may accept a row of another company, so the sweep leaves it out. A table
// rule without that flag does not exempt its table, and the sweep still expects refusals there.
bool ownRightsSuffice(const QString &table)
{
    for (const CrossCompanyRule &rule : crossCompanyRules())
        if (rule.target == RightRule::Target::Table && rule.ownRightsSuffice && rule.name.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Every table holding a company's rows, as a user of company 2 with every right there: the head
// office's rows are neither changed, moved into company 2, nor deleted, and no row is added to
// company 1 (also under a head-office parent). Each refusal is the company's, or the rights'
// of a table no client writes; nothing of the table changes.
TEST_P(CompanyTest, EveryTableOfACompany_RefusesTheRowsOfAnother)
{
    // No menu list is given, so grant() adds every menu item and behaviours 1 to 300 in company 2.
    // A refusal below therefore can't come from a right she merely wasn't given there.
    const QString outra = user(9101, QStringLiteral("outra"), 2);
    const QString empresa = core->companyRule().column;
    // The 2 is the session's company, not the company of the row sent. The text has to change if
    // the user above is created in another company.
    const QString insertRefusal = QStringLiteral("O registro deve ser da empresa 2 desta sessão.");
    const std::vector<CompanyTable> tables = companyTables(*core);
    // Keeps the test from passing on nothing: if the schema list or the search for the column came
    // back empty, the loop below would check no table. ASSERT stops here, as the counts at the end
    // would only repeat the failure.
    ASSERT_GT(tables.size(), 150u);
    int tried = 0, refusedByCompany = 0;
    for (const CompanyTable &t : tables) {
        if (ownRightsSuffice(t.table))
            continue;
        SCOPED_TRACE(t.table.toStdString());
        const std::vector<TableColumn> columns = db().tableColumns(t.table);
        // Two pictures of the table are kept. This one holds the full text of the head office's
        // rows, sorted by rows(), so the order in which the backend returns them doesn't matter;
        // the count below covers all companies, and so also catches a row added outside the head
        // office.
        const QStringList before = rows(t.headOffice);
        const qint64 total = db().query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.table)).rows[0][0].toInt();
        // One sample row serves all the tries on the table. Which one the database returns is of
        // no importance, since every row selected belongs to company 1.
        const OpenResult head = db().query(t.headOffice + QStringLiteral(" LIMIT 1"));
        std::vector<DeltaRow> tries;
        // The row the insert will send. It stays empty for a tied table without head-office rows:
        // there is then no parent of company 1 to insert under, and no insert is tried.
        NamedValues copy;
        if (!head.rows.empty()) {
            NamedValues original;
            // Fields and row values run in parallel, so index i names and fills the same column.
            // The whole row goes in as the original, key included.
            for (size_t i = 0; i < head.fields.size(); ++i)
                original.push_back({head.fields[i].name, head.rows[0][i]});
            // The insert repeats an existing row, primary key and all. Since the refusal must be
            // the company's text or the access control's, this also shows that those answer before
            // the duplicate key does.
            copy = original;
            tries.push_back({DeltaAction::Delete, original, {}});
            // The move into company 2. A tied table has no company column to update, so it gets
            // only the delete, the plain update and the insert.
            if (t.parent == nullptr)
                tries.push_back({DeltaAction::Update, original, {{empresa, Value(qint64(2))}}});
            // Looks for the first text column outside the key that is not the company, to have an
            // ordinary edit that changes neither the row's identity nor its owner. A table without
            // such a column skips this try.
            for (const TableColumn &c : columns)
                if (!c.primaryKey && (c.type == FieldType::String || c.type == FieldType::FixedString)
                    && c.name.compare(empresa, Qt::CaseInsensitive) != 0) {
                    // A single character fits even a text column of length one, so the length
                    // can't be what refuses the update.
                    tries.push_back({DeltaAction::Update, original, {{c.name, Value(QStringLiteral("X"))}}});
                    break;
                }
        } else if (t.parent == nullptr) {
            // With no row to copy, the insert carries the company alone. The expected text is
            // still the company's, so that check has to answer before any complaint about the
            // columns left out.
            copy.push_back({empresa, Value(qint64(1))});
        }
        if (!copy.empty())
            tries.push_back({DeltaAction::Insert, {}, copy});
        // The tries run one after another on the same sample row. That works because each must be
        // refused: a delete that went through would leave the later ones without their row, and
        // the comparison after the loop would show it.
        for (const DeltaRow &d : tries) {
            ++tried;
            const QString refusal = apply(outra, t.table, d);
            // apply() answers an empty text only when the row was written, so an empty one is the
            // failure here. The action's number is printed to tell which of the tries got through.
            EXPECT_FALSE(refusal.isEmpty()) << int(d.action);
            // The prefix is what apply() puts before a thrown ServerError, here the refusal of a
            // table the client may not write. Without it the text is a row error, and then only
            // the two company texts are accepted: a key or constraint error would mean the row had
            // got past the company check.
            if (!refusal.startsWith(QLatin1String("(recusado)"))) {
                EXPECT_TRUE(refusal == OtherCompanyRow || refusal == insertRefusal) << refusal.toStdString();
                ++refusedByCompany;
            }
        }
        EXPECT_EQ(rows(t.headOffice), before);
        EXPECT_EQ(db().query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.table)).rows[0][0].toInt(), total);
    }
    // The rule itself refused most of them (the others are tables no client writes).
    EXPECT_GT(refusedByCompany, 150);
    // Strictly greater, so at least one try must have been turned away by a thrown error. Together
    // with the line above it shows both kinds of refusal at work in the sweep.
    EXPECT_GT(tried, refusedByCompany);
}

// The probe's users on the demo: "outra" of the branch only, with every right there, and
// "vendedor" of the head office with the sales order menu item alone.
TEST_P(CompanyTest, TheBranchsUserAndTheSalesman_ChangeNoOtherCompanysRows_NorApproveThemselves)
{
    const QString outra = user(9101, QStringLiteral("outra"), 2);
    // Given a menu list, grant() adds only those items and no behaviour at all, so whatever the
    // salesman manages below rests on the sales order item alone.
    const QString vendedor = user(9102, QStringLiteral("vendedor"), 1, {QStringLiteral("VD_Pedido_Venda")});
    // Status and responsibles of the two invoices the commands aim at. A finalisation or
    // cancellation that went through would change at least one of these columns, whatever the
    // command's reply said.
    const QString invoices = QStringLiteral("SELECT ID_Nota_Fiscal, ID_Status_Faturamento, ID_Resp_Emissao_NF, ID_Resp_Cancelamento_NF "
                                            "FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal IN (15201, 15301)");
    const QStringList before = rows(invoices);
    // A head-office invoice finalised and an NF-e cancelled from the branch, after naming herself
    // the branch's cancellation responsible: neither is found.
    EXPECT_TRUE(command(outra, QStringLiteral("SFA"),
                        QStringLiteral("<finalizar_fa_nota_fiscal><id_empresa_faturamento>1</id_empresa_faturamento><id_serie>1</id_serie>"
                                       "<id_nota_fiscal>15301</id_nota_fiscal></finalizar_fa_nota_fiscal>"))
                    .contains(QStringLiteral("A empresa 1 não é a empresa desta sessão.")));
    // Clears the branch's parameters directly in the database so that the insert below can't
    // collide with an existing row. That insert is expected to succeed, as it is a row of her own
    // company; with her named there, the cancellations that follow can't fail merely for want of a
    // responsible.
    db().execute(QStringLiteral("DELETE FROM FA_Parametro WHERE ID_Empresa = 2"));
    EXPECT_EQ(apply(outra, QStringLiteral("FA_Parametro"),
                    {DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(qint64(2))},
                                               {QStringLiteral("ID_Resp_Cancelamento_NF_Fat"), Value(qint64(9101))}}}),
              QString());
    // The cancellation is sent twice, with the head office as the invoicing company and then with
    // her own company, so that neither naming the other company nor passing the invoice off as the
    // branch's gets it cancelled.
    for (const char *empresa : {"1", "2"})
        EXPECT_FALSE(command(outra, QStringLiteral("SFA"),
                             QStringLiteral("<cancelar_fa_nota_fiscal><id_empresa_faturamento>%1</id_empresa_faturamento><id_empresa_atual>2"
                                            "</id_empresa_atual><id_serie>1</id_serie><id_nota_fiscal>15201</id_nota_fiscal>"
                                            "<id_resp_cancelamento_nf>9101</id_resp_cancelamento_nf><motivo_cancelamento_nf>Erro de"
                                            " digitação na nota</motivo_cancelamento_nf></cancelar_fa_nota_fiscal>")
                                 .arg(QLatin1String(empresa)))
                         .contains(QStringLiteral("cancelamento_efetuado>S")));
    // Taken once, after all three commands, since none of them may leave a trace.
    EXPECT_EQ(rows(invoices), before);
    // A head-office sales order from the branch.
    EXPECT_EQ(apply(outra, QStringLiteral("VD_Pedido"),
                    {DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(qint64(1))},
                                               {QStringLiteral("ID_Responsavel_Emissao_PV"), Value(qint64(9101))},
                                               {QStringLiteral("ID_Status_Pedido_Venda"), Value(qint64(1))}}}),
              QStringLiteral("O registro deve ser da empresa 2 desta sessão."));

    // The salesman's own order: he names neither himself nor a non-director; the sales
    // parameters' approvers he may keep.
    const auto pedido = [&](qint64 gerente, qint64 diretor) {
        // Each call inserts the same order number, 9201. The calls can follow one another because
        // a refused insert writes nothing; once one is accepted, a further call would meet the
        // existing key. The accepted call must therefore stay last.
        return apply(vendedor, QStringLiteral("VD_Pedido"),
                     {DeltaAction::Insert, {}, {{QStringLiteral("ID_Pedido_Venda"), Value(qint64(9201))},
                                                {QStringLiteral("ID_Empresa"), Value(qint64(1))},
                                                {QStringLiteral("ID_Responsavel_Emissao_PV"), Value(qint64(9102))},
                                                {QStringLiteral("ID_Status_Pedido_Venda"), Value(qint64(1))},
                                                {QStringLiteral("ID_Resp_Aprovacao_Gerencia"), Value(gerente)},
                                                {QStringLiteral("ID_Resp_Aprovacao_Diretoria"), Value(diretor)}}});
    };
    // In each refused call only one of the two approvers is wrong, so the column named in the
    // message must be the one at fault.
    EXPECT_EQ(pedido(9102, 7), QStringLiteral("O próprio usuário não pode ser indicado como Responsável pela Aprovação "
                                              "(ID_Resp_Aprovacao_Gerencia)."));
    EXPECT_EQ(pedido(8, 9102), QStringLiteral("O próprio usuário não pode ser indicado como Responsável pela Aprovação "
                                              "(ID_Resp_Aprovacao_Diretoria)."));
    // Another person, but not one the approver search offers for the board, so the text differs
    // from the one for naming oneself.
    EXPECT_EQ(pedido(8, 3), QStringLiteral("O usuário 3 não pode ser indicado como Responsável pela Aprovação (ID_Resp_Aprovacao_Diretoria)."));
    // The order now exists with 8 for management and 7 for the board; the steps below work on it.
    EXPECT_EQ(pedido(8, 7), QString());
    const NamedValues chave = {{QStringLiteral("ID_Pedido_Venda"), Value(qint64(9201))}};
    // The same rule on an update: an order accepted with a proper director must not be turned over
    // to its own issuer afterwards. Any refusal will do here, and the row read at the end confirms
    // that the 7 is still there.
    EXPECT_FALSE(apply(vendedor, QStringLiteral("VD_Pedido"),
                       {DeltaAction::Update, chave, {{QStringLiteral("ID_Resp_Aprovacao_Diretoria"), Value(qint64(9102))}}})
                     .isEmpty());
    // Takes the order from 1 to 2; for this command an empty reply means it was done. It has to
    // come before the approval try, which is meant to meet an order already finalised.
    EXPECT_EQ(command(vendedor, QStringLiteral("SVD"),
                      QStringLiteral("<alterar_status_pedido_venda><id_pedido_venda>9201</id_pedido_venda><id_status_pedido_venda>2"
                                     "</id_status_pedido_venda></alterar_status_pedido_venda>")),
              QString());
    // Finalised, the board level is not his: 2 stays 2.
    EXPECT_TRUE(command(vendedor, QStringLiteral("SVD"),
                        QStringLiteral("<aprov_repr_canc_pedido_venda><id_pedido_venda>9201</id_pedido_venda><id_status_pedido_venda>9"
                                       "</id_status_pedido_venda><nivel_hierarquico>D</nivel_hierarquico><aprov_repr_canc>A"
                                       "</aprov_repr_canc><id_entidade>9102</id_entidade></aprov_repr_canc_pedido_venda>"))
                    .contains(QStringLiteral("mensagem_de_retorno")));
    // Read as status, management approver, board approver. "2|8|7" shows at once that the
    // finalisation held, that the approval to 9 did not, and that the refused update left the
    // director alone.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria FROM VD_Pedido "
                                  "WHERE ID_Pedido_Venda = 9201")),
              QStringList{QStringLiteral("2|8|7")});
}

// The tables and commands whose rows belong to other companies by design, each by its rule:
// "matriz" holds every right in the head office only, "grupo" in the head office and the branch.
TEST_P(CompanyTest, CrossCompanyRules_ReachAnotherCompanyOnlyAsTheRightsTableSays)
{
    // user() opens both sessions in company 1. What separates the two users is only the grant in
    // company 2 below, so each pair of calls sends the same kind of request and differs only in
    // the sender.
    const QString matriz = user(9111, QStringLiteral("matriz"), 1);
    const QString grupo = user(9112, QStringLiteral("grupo"), 1);
    // Comes after the session was opened: grupo's credential stays one of company 1, and his
    // rights in company 2 have to be found when a command asks for them.
    grant(9112, 2);
    // The companies that hold an account, sorted as text by rows(), so the expected lists can be
    // written in a fixed order.
    const auto contas = [&](const char *codigo) {
        return rows(QStringLiteral("SELECT ID_Empresa FROM CT_Plano_Conta WHERE ID_Conta_Contabil = ?"), {Value(QLatin1String(codigo))});
    };
    // The chart spreads into the companies whose chart the user keeps too.
    db().execute(QStringLiteral("INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, "
                                "Lancamento_ou_Totalizadora) VALUES (1, '99901', 'NOVA', 'L'), (1, '99902', 'OUTRA', 'L')"));
    // Each user spreads an account of his own, 99901 or 99902, so the copy made for one can't be
    // mistaken for the other's.
    const auto espalha = [&](const QString &quem, const char *codigo) {
        return command(quem, QStringLiteral("SCT"),
                       QStringLiteral("<incluir_conta_contabil_em_todas_empresas><id_empresa>1</id_empresa><id_conta_contabil>%1"
                                      "</id_conta_contabil></incluir_conta_contabil_em_todas_empresas>")
                           .arg(QLatin1String(codigo)));
    };
    // This command doesn't refuse: it answers S and passes over the company where the user lacks
    // the right, leaving the account in company 1 alone. The commands further down refuse instead,
    // so the reply by itself would not tell the two outcomes apart here.
    EXPECT_TRUE(espalha(matriz, "99901").contains(QStringLiteral("<ok>S</ok>")));
    EXPECT_EQ(contas("99901"), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(espalha(grupo, "99902").contains(QStringLiteral("<ok>S</ok>")));
    EXPECT_EQ(contas("99902"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    // A holiday's flag of another company, only with the holidays' right there.
    db().execute(QStringLiteral("INSERT INTO PG_Feriado (Feriado_Data, Feriado_Descricao, Feriado_Aplicado_no_Financeiro) "
                                "VALUES ('2031-04-21 00:00:00', 'Tiradentes', 'S')"));
    // The request writes the date as day/month/year while the table holds year-month-day with a
    // time: 21/04/2031 here is the row of 2031-04-21 00:00:00 inserted above. Both must change
    // together.
    const auto feriado = [&](const QString &quem) {
        return command(quem, QStringLiteral("Geral"),
                       QStringLiteral("<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>21/04/2031</feriado_data>"
                                      "<id_empresa>2</id_empresa></update_pg_feriado_empresa>"));
    };
    const QString feriados = QStringLiteral("SELECT ID_Empresa FROM PG_Feriado_Empresa WHERE Feriado_Data = '2031-04-21 00:00:00'");
    // The refused user goes first and the table is read before the second one sends. In the other
    // order the row written by grupo would hide whether the refusal had left the table alone.
    EXPECT_TRUE(feriado(matriz).contains(QStringLiteral("na empresa 2!")));
    EXPECT_TRUE(rows(feriados).isEmpty());
    EXPECT_TRUE(feriado(grupo).contains(QStringLiteral("<ok>S</ok>")));
    EXPECT_EQ(rows(feriados), QStringList{QStringLiteral("2")});

    // The users register's copy of rights and assignments, in the companies the user keeps.
    const QString destino = user(9113, QStringLiteral("destino"), 1, {QStringLiteral("CE_Produto")});
    // The rights copied are those of 9112, who holds them in both companies; the target is 9113.
    // The sender's own rights, not the source's, must decide which companies may be written.
    const auto copia = [&](const QString &quem, const char *empresas) {
        return command(quem, QStringLiteral("Geral"),
                       QStringLiteral("<copiar_direitos><id_entidade_origem>9112</id_entidade_origem><id_entidade_destino>9113"
                                      "</id_entidade_destino><id_das_empresas_selecionadas>%1</id_das_empresas_selecionadas>"
                                      "</copiar_direitos>")
                           .arg(QLatin1String(empresas)));
    };
    // The target was created with a menu list and so has no behaviours to begin with. Any row
    // found by this query was put there by the copy.
    const QString direitos = QStringLiteral("SELECT DISTINCT ID_Empresa FROM CA_Entidade_Comportamento WHERE ID_Entidade = 9113");
    // The list "1,2" is refused as a whole: matriz does hold the rights in company 1, yet the
    // empty result below shows that not even that half was copied.
    EXPECT_TRUE(copia(matriz, "1,2").contains(QStringLiteral("na empresa 2!")));
    EXPECT_TRUE(rows(direitos).isEmpty());
    EXPECT_TRUE(copia(grupo, "1,2").contains(QStringLiteral("<ok>S</ok>")));
    EXPECT_EQ(rows(direitos), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Same pattern through another command: a row for company 2, sent from a session of company 1.
    const auto grupoProduto = [&](const QString &quem) {
        return command(quem, QStringLiteral("Geral"),
                       QStringLiteral("<update_ca_entidade_empresa_grupo_produto><id_entidade>9113</id_entidade><inserir>-1</inserir>"
                                      "<id_empresa>2</id_empresa><id_grupo_produto>1</id_grupo_produto>"
                                      "</update_ca_entidade_empresa_grupo_produto>"));
    };
    const QString grupos = QStringLiteral("SELECT ID_Empresa FROM CA_Entidade_Empresa_Grupo_Produto WHERE ID_Entidade = 9113");
    EXPECT_TRUE(grupoProduto(matriz).contains(QStringLiteral("na empresa 2!")));
    EXPECT_TRUE(rows(grupos).isEmpty());
    EXPECT_TRUE(grupoProduto(grupo).contains(QStringLiteral("<ok>S</ok>")));
    EXPECT_EQ(rows(grupos), QStringList{QStringLiteral("2")});
    // The same kind of assignment, but sent as a row through apply() and not as a command. One
    // delta serves both users, which works because the first attempt is refused and leaves the key
    // free for the second.
    DeltaRow vinculo{DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(qint64(2))}, {QStringLiteral("ID_Entidade"), Value(qint64(9113))},
                                             {QStringLiteral("ID_SubGrupo_Produto"), Value(qint64(1))}}};
    // The text names company 1, the session's, although the row is of company 2. For grupo, with
    // rights in both companies, the very same row is written.
    EXPECT_EQ(apply(matriz, QStringLiteral("CA_Entidade_Empresa_SubGrupo_Produto"), vinculo),
              QStringLiteral("O registro deve ser da empresa 1 desta sessão."));
    EXPECT_EQ(apply(grupo, QStringLiteral("CA_Entidade_Empresa_SubGrupo_Produto"), vinculo), QString());

    // Who enters which company, and the company register: every company's row is theirs.
    EXPECT_EQ(apply(matriz, QStringLiteral("CA_Entidade_Empresa"),
                    {DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(qint64(3))}, {QStringLiteral("ID_Entidade"), Value(qint64(9113))},
                                               {QStringLiteral("Acesso_Permitido"), Value(QStringLiteral("S"))}}}),
              QString());
    // matriz holds nothing in company 2 and still changes its row, the opposite of what the sweep
    // demands elsewhere: in this register the right in his own company is enough.
    EXPECT_EQ(apply(matriz, QStringLiteral("PG_Empresa"),
                    {DeltaAction::Update, {{QStringLiteral("ID_Empresa"), Value(qint64(2))}},
                     {{QStringLiteral("Nome_Fantasia_Empresa"), Value(QStringLiteral("Filial Sul"))}}}),
              QString());
    EXPECT_EQ(rows(QStringLiteral("SELECT Nome_Fantasia_Empresa FROM PG_Empresa WHERE ID_Empresa = 2")), QStringList{QStringLiteral("Filial Sul")});

    // A third party saved in a branch reaches the group's other branches; one of another
    // company is not the session's to copy.
    const OpenResult terceiro =
        db().query(QStringLiteral("SELECT ID_Terceiro, CNPJ_CPF FROM PG_Terceiro WHERE ID_Empresa = 1 AND CNPJ_CPF IS NOT NULL ORDER BY ID_Terceiro LIMIT 1"));
    // The first row is read several times below, so the test must stop here if the demo has no
    // such third party.
    ASSERT_FALSE(terceiro.rows.empty());
    // Changed directly in the database, past the server, so that the head office's record now
    // differs from the branch's. The name can then reach company 2 only through the command.
    db().execute(QStringLiteral("UPDATE PG_Terceiro SET Nome_Fantasia = 'COPIADO' WHERE ID_Terceiro = ?"), {terceiro.rows[0][0]});
    const QString copiar = QStringLiteral("<atualizar_terceiro_nas_outras_filiais><id_terceiro>%1</id_terceiro><operacao_inclusao>0"
                                          "</operacao_inclusao></atualizar_terceiro_nas_outras_filiais>")
                               .arg(terceiro.rows[0][0].toString());
    const QString outra = user(9114, QStringLiteral("outra"), 2);
    // Her session is of company 2 and the third party's number is a row of company 1, so the
    // command must not find it, even though the branch has a record with the same CNPJ_CPF.
    EXPECT_TRUE(command(outra, QStringLiteral("Geral"), copiar).contains(QStringLiteral("nesta empresa")));
    EXPECT_TRUE(command(matriz, QStringLiteral("Geral"), copiar).contains(QStringLiteral("<ok>S</ok>")));
    // The copy is looked up by its CNPJ_CPF, as the branch's record has a number of its own. The
    // list must hold exactly one row: a second record for the same document would fail here.
    EXPECT_EQ(rows(QStringLiteral("SELECT Nome_Fantasia FROM PG_Terceiro WHERE ID_Empresa = 2 AND CNPJ_CPF = ?"), {terceiro.rows[0][1]}),
              QStringList{QStringLiteral("COPIADO")});
}

namespace {

// Users of company 1: 901 writes the documents (his superior is 902), 902 is a manager, 903 a
// director, 904 and 905 operators; all hold every menu item there, each case adds behaviours.
const char *const Aprovadores =
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Matriz');"
    "INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico) VALUES (1, 'Diretoria'), (2, 'Gerência'),"
    " (3, 'Operação');"
    "INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) VALUES (10, 'Dir', 1),"
    " (20, 'Ger', 2), (30, 'Op', 3);"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Grupo_Entidade, ID_Entidade_Pai) VALUES"
    " (901, 'Emissor', 'emissor', 'S', 30, 902), (902, 'Gerente', 'gerente', 'S', 20, 903), (903, 'Diretor', 'diretor', 'S', 10, NULL),"
    " (904, 'Operador', 'operador', 'S', 30, NULL), (905, 'Analista', 'analista', 'S', 30, 902);"
    "INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) SELECT 1, ID_Entidade, 'S' FROM CA_Entidade"
    " WHERE ID_Entidade BETWEEN 901 AND 905;"
    "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) SELECT 1, E.ID_Entidade, M.ID_Menu, 'S'"
    " FROM CA_Entidade E, CA_Menu M WHERE E.ID_Entidade BETWEEN 901 AND 905;";

// Only builds SQL text, to be appended to a case's fixture and run with it by applyDdl(). Each
// pair is a user and a behaviour, always in company 1: {{905, 163}} gives one INSERT with VALUES
// (1, 905, 163, 'S'). The closing semicolon lets the statements be strung together.
QString comportamentos(std::initializer_list<std::pair<int, int>> pares)
{
    QString sql;
    for (const auto &[entidade, comportamento] : pares)
        sql += QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                              "VALUES (1, %1, %2, 'S');")
                   .arg(entidade)
                   .arg(comportamento);
    return sql;
}

// One approval, run by the test on a database of its own: load the fixture, check the state, send
// the request as each refused user, then as the right one. The entries are filled by position, so
// a new field belongs at the end with a default. Cases that nobody may approve leave out the last
// two fields.
struct Aprovacao {
    const char *caso;
    // Fills the gap in "Executar_%1_COM", the method the request is sent to.
    const char *module;
    // Run after the shared users, so it may refer to 901 to 905. It is a QString and not a literal
    // because some cases append behaviours to it.
    QString fixture;
    const char *request; // "%1": the sender
    // A query that yields one value, compared as text with the two fields that follow.
    const char *estado;  // the document's state
    const char *antes;   // its state before, and after every refused try
    // Sent in turn against the same document, which works only because each of them must leave it
    // as it was.
    std::vector<qint64> recusados;
    qint64 aprovador = 0; // 0: nobody may
    // Read only when there is an approver.
    const char *depois = "";
};

// These macros expand to bare string literals that the compiler joins, so the arguments must be
// literals too, and the result can go inside QStringLiteral. The values are SQL text: credito is
// NULL or a date in its own quotes, as in PV("4", "902", "'2024-01-03 10:00:00'"), an order whose
// credit was approved. The issuer is fixed as 901 and the board's approver as 903.
#define PV(status, gerente, credito)                                                                                           "INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES (1, 'Venda', 'S');"     "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (500, 1, 'ACME');"                                   "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, ID_Responsavel_Emissao_PV,"         " ID_Resp_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria, ID_Tipo_Pedido_Venda, Data_Aprovacao_Gerencia, Data_Aprovacao_Credito)"     " VALUES (7001, 1, 500, " status ", 901, " gerente ", 903, 1, '2024-01-02 10:00:00', " credito ");"
// Here status is the one asked for, not the current one: PV_DECIDE("3", "G") moves an order from 2
// to 3. The "%1" stays in the text until the test puts the sender there, so each user presents
// himself as the one deciding.
#define PV_DECIDE(status, nivel)                                                                                               "<aprov_repr_canc_pedido_venda><id_pedido_venda>7001</id_pedido_venda><id_status_pedido_venda>" status                       "</id_status_pedido_venda><nivel_hierarquico>" nivel "</nivel_hierarquico><aprov_repr_canc>A</aprov_repr_canc>"              "<id_entidade>%1</id_entidade></aprov_repr_canc_pedido_venda>"
#define PV_ESTADO "SELECT ID_Status_Pedido_Venda FROM VD_Pedido WHERE ID_Pedido_Venda = 7001"
// A purchase order in status 2, entered by 901, with one item. The argument fills
// ID_Responsavel_Aquisicao, the person whose approval the command asks for; passing "901" makes
// the author his own approver.
#define PC(aprovador)                                                                                                           "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra, ID_Resp_Incl_Pedido_Compra,"      " ID_Responsavel_Aquisicao) VALUES (7101, 1, 1, 2, 901, " aprovador ");"                                                          "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Empresa, ID_CO_Status_Pedido_Item) VALUES (7101, 1, 1, 1);"
// A contract of 901 with 902 as approver. Only the status varies, since it decides which of the
// commands is the next step.
#define CT(status)                                                                                                            \
    "INSERT INTO CO_Contrato (ID_Contrato, ID_Empresa, ID_Status_Contrato, ID_Resp_Inclusao_Contrato, ID_Resp_Aprovacao_Contrato,"     \
    " ID_Origem_Compra) VALUES (7501, 1, " status ", 901, 902, 1);"                                                                   \
    "INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa) VALUES (7501, 1, 1);"
// Both people are arguments because the rule turns on them being different or the same, and on
// whether the requester has a superior.
#define SNF(status, requerente, gerente)                                                                                        "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Status_Solicitacao_NF, ID_Responsavel_SolNF, ID_Resp_Aprov_SolNF,"     " NF_de_Entrada, NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria) VALUES (7401, 1, " status ","        " " requerente ", " gerente ", 'N', 'N', 'N', 'N');"
// Names only the level, "F" or "G"; the status that follows comes from the server.
#define SNF_DECIDE(nivel)                                                                                                       "<aprov_repr_solicitacao_nf><id_solicitacao_nf>7401</id_solicitacao_nf><tipo_de_aprov_reprov>" nivel "</tipo_de_aprov_reprov>"     "<aprov_repr>A</aprov_repr><id_entidade>%1</id_entidade></aprov_repr_solicitacao_nf>"
#define SNF_ESTADO "SELECT ID_Status_Solicitacao_NF FROM FA_Solicitacao_NF WHERE ID_Solicitacao_NF = 7401"
// The four leading columns identify the sheet, and FT_MOVE must repeat 5, 7 and X1 exactly to
// reach it.
#define FT(status)                                                                                                              "INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,"     " ID_Resp_Inclusao_FT, ID_Resp_Aprovacao_Gerencia_FT, ID_Resp_Aprovacao_Diretoria_FT) VALUES (1, 5, 7, 'X1', " status ", 901, 902, 903);"
// Unlike in the sales order's request, status here is the sheet's present one: FT_MOVE("2") on a
// sheet in 2 is expected to leave it in 3.
#define FT_MOVE(status)                                                                                                         "<update_vd_ft_cliente_produto><id_entidade>%1</id_entidade><id_terceiro>5</id_terceiro><id_produto>7</id_produto>"       "<codigo_material_cliente>X1</codigo_material_cliente><id_status_ft_clienteproduto>" status                                  "</id_status_ft_clienteproduto></update_vd_ft_cliente_produto>"
#define FT_ESTADO "SELECT ID_Status_FT_ClienteProduto FROM VD_Ficha_Tec_Cliente_Produto"
// The includer is an argument because moving an analysis straight to status 4 depends on who
// entered it; the management approver is always 902.
#define AC(status, includer)                                                                                                    "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao,"          " Tipo_de_Analise_Credito, Limite_Solicitado, ID_Resp_Aprov_Gerencia) VALUES (8001, '12345678', " status ", " includer ", 'Revisão', 1000, 902);"
// Takes the level alone, "T" or "G", and like the invoice request's macro leaves the next status
// to the server.
#define AC_DECIDE(nivel)                                                                                                        "<aprov_repr_canc_analise_credito><id_terceiro_credito>8001</id_terceiro_credito><nivel_hierarquico>" nivel                 "</nivel_hierarquico><aprov_repr_canc>A</aprov_repr_canc><id_entidade>%1</id_entidade></aprov_repr_canc_analise_credito>"
#define AC_ESTADO "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 8001"

// Every case lists the issuer or someone else who comes close to the right without having it. Read
// the first one so: the order is in 2 and names 902 for management; 901 and 903 ask for 3 and it
// stays in 2, then 902 asks and it becomes 3. The cases don't depend on each other or on their
// order.
std::vector<Aprovacao> aprovacoes()
{
    // All three hold behaviour 153, so in the purchase order cases a refusal can't be put down to
    // a missing behaviour; it must come from who is named in the order.
    const QString compra = comportamentos({{901, 153}, {902, 153}, {903, 153}});
    return {
        // Sales orders: management, credit (163), the board; the board only after credit.
        {"PV gerência", "SVD", PV("2", "902", "NULL"), PV_DECIDE("3", "G"), PV_ESTADO, "2", {901, 903}, 902, "3"},
        {"PV gerência do próprio emissor", "SVD", PV("2", "901", "NULL"), PV_DECIDE("3", "G"), PV_ESTADO, "2", {901, 902}},
        {"PV crédito", "SVD", QStringLiteral(PV("3", "902", "NULL")) + comportamentos({{905, 163}}), PV_DECIDE("4", "C"), PV_ESTADO, "3",
         {901, 902}, 905, "4"},
        {"PV diretoria", "SVD", PV("4", "902", "'2024-01-03 10:00:00'"), PV_DECIDE("9", "D"), PV_ESTADO, "4", {901, 902}, 903, "9"},
        {"PV diretoria antes do crédito", "SVD", PV("2", "902", "NULL"), PV_DECIDE("9", "D"), PV_ESTADO, "2", {901, 902, 903}},
        // Purchasing: the order's approver with 153, never its buyer; requisitions and quotations.
        {"PC aprovação", "SCO", QStringLiteral(PC("902")) + compra,
         "<aprovar_co_pedido><id_pedido_compra>7101</id_pedido_compra><id_responsavel_aquisicao>%1</id_responsavel_aquisicao>"
         "</aprovar_co_pedido>",
         "SELECT ID_Status_Pedido_Compra FROM CO_Pedido", "2", {901, 903}, 902, "3"},
        {"PC aprovação do próprio comprador", "SCO", QStringLiteral(PC("901")) + compra,
         "<aprovar_co_pedido><id_pedido_compra>7101</id_pedido_compra><id_responsavel_aquisicao>%1</id_responsavel_aquisicao>"
         "</aprovar_co_pedido>",
         "SELECT ID_Status_Pedido_Compra FROM CO_Pedido", "2", {901, 902}},
        {"Requisição", "SCO",
         "INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, ID_Status_Requisicao, ID_Resp_Requisicao, ID_Resp_Aprovacao_Requisicao)"
         " VALUES (7201, 1, 2, 901, 902);",
         "<aprovar_co_requisicao><id_requisicao>7201</id_requisicao><id_resp_aprovacao>%1</id_resp_aprovacao></aprovar_co_requisicao>",
         "SELECT ID_Status_Requisicao FROM CO_Requisicao", "2", {901, 903}, 902, "3"},
        {"Cotação", "SCO",
         "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Status_Cotacao, ID_Resp_Inclusao, ID_Resp_Aprovacao_Cotacao)"
         " VALUES (7301, 1, 2, 901, 902);",
         "<reprovar_co_cotacao><id_cotacao>7301</id_cotacao><id_resp_reprovacao>%1</id_resp_reprovacao></reprovar_co_cotacao>",
         "SELECT ID_Status_Cotacao FROM CO_Cotacao", "2", {901, 903}, 902, "5"},
        // Purchase contracts: finalised by their creator, approved by their approver, cancelled
        // with 17; the commands name only the contract.
        {"Contrato finalização", "SCO", CT("1"), "<finalizar_co_contrato><id_contrato>7501</id_contrato></finalizar_co_contrato>",
         "SELECT ID_Status_Contrato FROM CO_Contrato", "1", {902, 903}, 901, "2"},
        {"Contrato aprovação", "SCO", CT("2"), "<aprovar_co_contrato><id_contrato>7501</id_contrato></aprovar_co_contrato>",
         "SELECT ID_Status_Contrato FROM CO_Contrato", "2", {901, 903}, 902, "3"},
        {"Contrato devolução", "SCO", CT("2"), "<devolver_co_contrato><id_contrato>7501</id_contrato></devolver_co_contrato>",
         "SELECT ID_Status_Contrato FROM CO_Contrato", "2", {901, 903}, 902, "1"},
        {"Contrato cancelamento", "SCO", QStringLiteral(CT("3")) + comportamentos({{903, 17}}),
         "<cancelar_co_contrato><id_contrato>7501</id_contrato></cancelar_co_contrato>", "SELECT ID_Status_Contrato FROM CO_Contrato", "3",
         {901, 902}, 903, "5"},
        // Invoice requests: the tax department (173), then the manager named in the request,
        // the requester himself only when he has no superior.
        {"SNF fiscal", "SFA", QStringLiteral(SNF("2", "901", "902")) + comportamentos({{905, 173}}), SNF_DECIDE("F"), SNF_ESTADO, "2",
         {901, 902}, 905, "3"},
        {"SNF gerência", "SFA", QStringLiteral(SNF("3", "901", "902")) + comportamentos({{905, 173}}), SNF_DECIDE("G"), SNF_ESTADO, "3",
         {901, 905}, 902, "4"},
        {"SNF gerência do solicitante com superior", "SFA", SNF("3", "901", "901"), SNF_DECIDE("G"), SNF_ESTADO, "3", {901, 902}},
        {"SNF gerência do solicitante sem superior", "SFA", SNF("3", "904", "904"), SNF_DECIDE("G"), SNF_ESTADO, "3", {901, 902}, 904,
         "4"},
        // Correction letters: their approver, never their writer.
        {"Carta de correção", "SFA",
         "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES (1, 101, 1, 2);"
         "INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, ID_Resp_Inclusao,"
         " ID_Status_Carta_Correcao, ID_Resp_Aprovacao) VALUES (1, 101, 1, 901, 4, 902);",
         "<alterar_status_fa_carta_correcao><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal><id_carta_correcao>1"
         "</id_carta_correcao><id_status_carta_correcao>2</id_status_carta_correcao></alterar_status_fa_carta_correcao>",
         "SELECT ID_Status_Carta_Correcao FROM FA_Nota_Fiscal_Carta_Correcao", "4", {901, 903}, 902, "2"},
        {"Carta de correção aprovada pelo autor", "SFA",
         "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES (1, 101, 1, 2);"
         "INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, ID_Resp_Inclusao,"
         " ID_Status_Carta_Correcao, ID_Resp_Aprovacao) VALUES (1, 101, 1, 901, 4, 901);",
         "<alterar_status_fa_carta_correcao><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal><id_carta_correcao>1"
         "</id_carta_correcao><id_status_carta_correcao>2</id_status_carta_correcao></alterar_status_fa_carta_correcao>",
         "SELECT ID_Status_Carta_Correcao FROM FA_Nota_Fiscal_Carta_Correcao", "4", {901, 902}},
        // Technical sheets: management, then the board.
        {"Ficha técnica gerência", "SVD", FT("2"), FT_MOVE("2"), FT_ESTADO, "2", {901, 903}, 902, "3"},
        {"Ficha técnica diretoria", "SVD", FT("3"), FT_MOVE("3"), FT_ESTADO, "3", {901, 902}, 903, "4"},
        // Credit analyses: triage (165), the management approver, straight into the analysis
        // only the includer holding 166.
        {"Análise triagem", "Geral", QStringLiteral(AC("2", "901")) + comportamentos({{905, 165}}), AC_DECIDE("T"), AC_ESTADO, "2",
         {901, 902}, 905, "3"},
        {"Análise gerência", "Geral", QStringLiteral(AC("3", "901")) + comportamentos({{905, 165}}), AC_DECIDE("G"), AC_ESTADO, "3",
         {901, 905}, 902, "4"},
        {"Análise direto à análise", "Geral", QStringLiteral(AC("1", "904")) + comportamentos({{904, 166}, {905, 166}}),
         "<alterar_status_analise_credito><id_terceiro_credito>8001</id_terceiro_credito><id_status_terceiro_credito>4"
         "</id_status_terceiro_credito></alterar_status_analise_credito>",
         AC_ESTADO, "1", {901, 905}, 904, "4"},
        {"Análise direto à análise sem 166", "Geral", QStringLiteral(AC("1", "901")) + comportamentos({{905, 166}}),
         "<alterar_status_analise_credito><id_terceiro_credito>8001</id_terceiro_credito><id_status_terceiro_credito>4"
         "</id_status_terceiro_credito></alterar_status_analise_credito>",
         AC_ESTADO, "1", {901, 905}},
    };
}

#undef PV
#undef PV_DECIDE
#undef PV_ESTADO
#undef PC
#undef CT
#undef SNF
#undef SNF_DECIDE
#undef SNF_ESTADO
#undef FT
#undef FT_MOVE
#undef FT_ESTADO
#undef AC
#undef AC_DECIDE
#undef AC_ESTADO

// Unlike CompanyFixture, it opens no database in SetUp: the test needs a new one for each case,
// and opens it inside its loop.
class ApprovalTest : public BackendTest {
protected:
    void SetUp() override
    {
        // The variable belongs to the whole process, so it is set before a core exists and removed
        // in TearDown, lest a later test inherit the path of a deleted directory.
        qputenv("VANDRELUX_MAIL_DIR", mail.path().toUtf8());
    }
    void TearDown() override { qunsetenv("VANDRELUX_MAIL_DIR"); }

    // Deletes its directory when the fixture object is destroyed, which is after TearDown.
    QTemporaryDir mail;
};

// Opens a session in company 1 for a user and answers its credential. The core's mutex is held
// while the database is used and let go on return, so it is no longer held by this function when
// the command itself runs.
QString session(ServerCore &core, qint64 entidade)
{
    std::lock_guard lock(core.mutex());
    return sessions::open(core.database(), entidade, 1, Value(), databaseNow(core.database()));
}

// Joins the rows with ";" and each row's columns as rowText() does, so one status reads "2", a
// null "~", and no row at all gives an empty text. Rows are not sorted, which is enough for
// queries that find a single document.
QString state(ServerCore &core, const char *sql)
{
    QStringList out;
    for (const Row &r : core.database().query(QString::fromUtf8(sql)).rows)
        out << rowText(r);
    return out.join(QLatin1Char(';'));
}

} // namespace

TEST_P(ApprovalTest, EachApproval_IsTheRightApproversOnly_NeverTheIssuersOrAnotherLevels)
{
    for (const Aprovacao &a : aprovacoes()) {
        SCOPED_TRACE(a.caso);
        // A new schema in every round: the cases reuse document numbers such as 7001, and a
        // behaviour granted for one case must not help a user in the next.
        VX_OPEN_SCHEMA_BACKEND(db);
        std::unique_ptr<ServerCore> core = servedCore(std::move(db));
        // The users come first, as the case's documents and behaviours refer to them by number.
        // The database was moved into the core above, so from here on it is reached only through
        // the core.
        core->applyDdl(QString::fromUtf8(Aprovadores) + a.fixture);
        // Sends the case's request as the given user, each time in a new session. A thrown refusal
        // becomes text, so the caller can go on to look at the document. The return type is
        // deduced, so both returns have to stay of the same type, QString.
        const auto send = [&](qint64 entidade) {
            try {
                // replace() and not arg(): the contract, correction letter and direct analysis
                // requests have no "%1", and must go through unchanged. For those the session
                // alone says who is sending.
                return core->executeMethod(Caller{session(*core, entidade), QStringLiteral("em-processo")},
                                           QStringLiteral("Executar_%1_COM").arg(QLatin1String(a.module)),
                                           QString::fromUtf8(a.request).replace(QStringLiteral("%1"), QString::number(entidade)));
            } catch (const ServerError &e) {
                return QStringLiteral("(recusado) ") + e.message();
            }
        };
        // Without this, a fixture that failed to create its document, or created it in another
        // status, would make the refusals below meaningless. ASSERT ends the whole test, so the
        // remaining cases are not run either.
        ASSERT_EQ(state(*core, a.estado), QString::fromUtf8(a.antes));
        for (const qint64 recusado : a.recusados) {
            const QString reply = send(recusado);
            // The document's state decides, not the reply: a command may refuse by throwing or by
            // answering with a message. The reply is only printed with the failure.
            EXPECT_EQ(state(*core, a.estado), QString::fromUtf8(a.antes)) << recusado << " " << reply.toStdString();
        }
        // Must come after the refused users, as a successful approval moves the document out of
        // the status they were tried on. It also proves that the fixture could be approved at all,
        // and that the refusals weren't due to a broken request.
        if (a.aprovador) {
            const QString reply = send(a.aprovador);
            EXPECT_EQ(state(*core, a.estado), QString::fromUtf8(a.depois)) << a.aprovador << " " << reply.toStdString();
        }
    }
}

// TEST_P bodies run only through an instantiation such as this one; each test runs once per
// backend, with backendName supplying the suffix.
INSTANTIATE_TEST_SUITE_P(Backends, ApprovalTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// May share the prefix "Backends" with the line above, as the suite's name keeps the two apart.
INSTANTIATE_TEST_SUITE_P(Backends, CompanyTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);
