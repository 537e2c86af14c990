// Goods receipts on the server: the lines taken from the lots of the supplier's invoice, the
// complementary invoice's line, the CFOPs, the totals and the deletion (rows of the command
// table), and the apply's rules on the header and the lines as a session sends them, on SQLite
// and on PostgreSQL.

#include "server/access/Sessions.h"
#include "server/core/Access.h"
#include "server/core/ServerCore.h"
#include "server/tests/Backends.h"
#include "server/tests/commands/CommandRows.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// Company 1 (state 43) and its supplier 3003 of the same state; entry types E-101 (11), E-124
// (12), E-352 (13, services), E-000 (14) and E-604 (15); receipt 12 of invoice 9101 series 1 of
// 08/01/2024 being entered, with freight 30,00; lot A004001 of that invoice (12,500 of product
// 2702 on order 700 item 1, at 100,00 with 12 % ICMS, 5 % IPI, in warehouse 1 of the
// supplier); lot A004002 of the same invoice on a line of the finalised receipt 13 and lot
// A004003 on a line of receipt 14 that no longer counts (status 3); lot A004009 of another
// invoice.
#define REC_BASE                                                                                                                     \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Aço Sul', 55, 43);"                \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES (3003, 1, 'Usina Norte', 55, 43),"  \
    " (3004, 1, 'Usina Paulista', 55, 35), (3005, 1, 'Mill Inc', 249, 0);"                                                            \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,"     \
    " NF_de_Servicos, Codigo_ICMS_CST, Interest_Codigo_ICMS_CST) VALUES (1, 11, '101', 'E', 'Compra para industrialização', 'N', '00',"\
    " '20'), (1, 12, '124', 'E', 'Industrialização efetuada', 'N', '50', '51'), (1, 13, '352', 'E', 'Serviço de transporte', 'S', '90',"\
    " '90'), (1, 14, '000', 'E', 'Outras entradas', 'N', '90', '90'), (1, 15, '604', 'E', 'Crédito de ativo', 'N', '90', '90');"        \
    "INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (2702, 'BOBINA SAE 1008', 'TON');"                    \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, NF_Complementar_ICMS_Aliquota, NF_Complementar_ICMS_Base,"        \
    " Vlr_Tot_ICMS_Complementar) VALUES (700, 1, 3003, 12, 500, 60);"                                                                 \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Codigo_Unidade, Preco_Pedido,"                    \
    " Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Reducao_ICMS_CO_Pedido) VALUES (700, 1, 2702, 'TON', 100, 5, 12, 0);"           \
    "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,"   \
    " Data_Emissao_NF_Receb, ID_Status_Recebimento, Valor_Frete_Receb, ID_Resp_Modificacao_Receb) VALUES"                              \
    " (12, 1, 3003, 3003, '1', 9101, '2024-01-08', 1, 30, 7), (13, 1, 3003, 3003, '1', 9101, '2024-01-08', 2, 0, 7),"                  \
    " (14, 1, 3003, 3003, '1', 9101, '2024-01-08', 3, 0, 7);"                                                                         \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Quantidade_Lote, ID_Operacao_Entrada, ID_Fornecedor,"           \
    " Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, ID_Pedido_Compra, ID_Pedido_Compra_Item) VALUES"      \
    " (1, 'A', 4001, 2702, 12.5, 11, 3003, '1', 9101, '2024-01-08 00:00:00', 700, 1),"                                              \
    " (1, 'A', 4002, 2702, 3, 11, 3003, '1', 9101, '2024-01-08 00:00:00', 700, 1),"                                                 \
    " (1, 'A', 4003, 2702, 4, 11, 3003, '1', 9101, '2024-01-08 00:00:00', NULL, NULL),"                                             \
    " (1, 'A', 4009, 2702, 9, 11, 3003, '1', 9102, '2024-01-08 00:00:00', 700, 1);"                                                 \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES"              \
    " (1, 'A', 4001, 1, 3003, 12.5);"                                                                                                   \
    "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote)"\
    " VALUES (13, 1, 1, 'A', 4002), (14, 1, 1, 'A', 4003);"

// `serie` must be a string literal, as the compiler joins it to the text around it: either the
// whole series element or "" to leave the element out. The invoice date is sent as day/month/year,
// while the lots in REC_BASE store it as year-month-day with a time, so the command has to match
// the two forms.
#define REC_INSERIR(serie)                                                                                                           \
    "<inserir_co_recebimento_item><id_recebimento>12</id_recebimento><id_empresa_atual>1</id_empresa_atual>"                         \
    "<id_empresa_recebimento>1</id_empresa_recebimento><id_terceiro>3003</id_terceiro>" serie                                         \
    "<data_emissao_nf_receb>08/01/2024</data_emissao_nf_receb><nota_fiscal_receb>9101</nota_fiscal_receb></inserir_co_recebimento_item>"

// The order of the columns is the order of the values in the expected text, so the two must change
// together. For lot 4001 the warehouse 1 and the third party 3003 match its balance row, and price
// 100, ICMS 12 and IPI 5 match item 1 of order 700. Lot 4003 has neither a balance nor an order,
// so those columns come out as "~".
#define REC_LINHAS                                                                                                                   \
    "SELECT ID_Recebimento_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, Controle_Lote_ID_Almox, Controle_Lote_ID_Terceiro,"  \
    " ID_Produto, Codigo_Unidade, Quantidade_Recebida, Quantidade_Bruta_Recebida, ID_Entrada_Saida, ID_Pedido_Compra,"                  \
    " ID_Pedido_Compra_Item, Preco_Unitario_Recebido, ICMS_Aliquota_Receb_Item, IPI_Aliquota_Receb_Item FROM CO_Recebimento_Item"       \
    " WHERE ID_Recebimento = 12 ORDER BY ID_Recebimento_Item"

// Two lines of receipt 12: 10,000 × 100,00 and 5,000 × 50,00 at 12 % ICMS (the second with
// `desconto`), entry types `t1` and `t2`.
#define REC_TOTAIS(t1, t2, desconto)                                                                                                 \
    REC_BASE "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, Quantidade_Recebida,"\
    " Preco_Unitario_Recebido, ICMS_Aliquota_Receb_Item, ICMS_Reducao_Receb_Item, IPI_Aliquota_Receb_Item, Desconto_VlrTotal_Receb_Item)"\
    " VALUES (12, 1, 1, " t1 ", 10, 100, 12, 0, 0, 0), (12, 2, 1, " t2 ", 5, 50, 12, 0, 0, " desconto ");"

// For the first line without a discount: merchandise 10 × 100 = 1000; freight 30 × 1000 / 1250 =
// 24; ICMS base 1000 + 24 = 1024; ICMS 12 % of 1024 = 122.88. The second gives 250, 6, 256 and
// 30.72 in the same way. The IPI base and the line's total equal the ICMS base here, as the IPI
// rate is 0. Code 00 is entry type 11's ordinary one; its interstate code would be 20, but
// supplier 3003 is in the company's own state.
#define REC_TOTAIS_LINHAS                                                                                                            \
    "SELECT ID_Recebimento_Item, Valor_Mercadoria_Receb_Item, Valor_Frete_Receb_Item, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item,"    \
    " IPI_Base_Receb_Item, Valor_Total_Recebido, Codigo_ICMS_CST FROM CO_Recebimento_Item WHERE ID_Recebimento = 12"                    \
    " ORDER BY ID_Recebimento_Item"

// The header holds the sums of the lines: 1250 of merchandise, 1280 as ICMS base, 153.6 of ICMS.
// With the discount of 50 the second line falls to 200, so the freight is shared 25 and 5, the
// base is 1230 and the ICMS 147.6. The net of services is then that line's 205 less the
// withholdings 3 and 2, which gives 200. With no line on a service entry type it is 0.
#define REC_TOTAIS_CAPA                                                                                                              \
    "SELECT Valor_Mercadoria_Receb, ICMS_Base_Receb, ICMS_Valor_Total_Receb, Valor_Total_NF_Receb, Valor_Liquido_Servicos_Receb"       \
    " FROM CO_Recebimento WHERE ID_Recebimento = 12"

const CommandRow RecebimentoRows[] = {
    // The lines of the invoice's lots: A004001 with its balance and order item, A004003 whose
    // receipt no longer counts; A004002 stays on the finalised receipt, A004009 is another invoice.
    {"SCO", REC_BASE, REC_INSERIR("<serie_nota_fiscal_receb>1</serie_nota_fiscal_receb>"),
     "<inserir_co_recebimento_item><ok>S</ok></inserir_co_recebimento_item>", REC_LINHAS,
     "1|A|4001|1|3003|2702|TON|12.5|12.5|11|700|1|100|12|5;2|A|4003|~|~|2702|TON|4|4|11|~|~|~|~|~"},
    // Sent again, nothing is taken twice.
    {"SCO", REC_BASE "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, Controle_Lote_Serie_Lote,"
                     " Controle_Lote_ID_Lote) VALUES (12, 5, 1, 'A', 4001);",
     REC_INSERIR("<serie_nota_fiscal_receb>1</serie_nota_fiscal_receb>"),
     "<inserir_co_recebimento_item><ok>S</ok></inserir_co_recebimento_item>",
     "SELECT ID_Recebimento_Item, Controle_Lote_ID_Lote FROM CO_Recebimento_Item WHERE ID_Recebimento = 12 ORDER BY 1", "5|4001;6|4003"},
    // No series sent: only lots without one.
    {"SCO", REC_BASE, REC_INSERIR(""), "<inserir_co_recebimento_item><ok>S</ok></inserir_co_recebimento_item>",
     "SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 12", "0"},
    {"SCO", REC_BASE "UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 12;",
     REC_INSERIR("<serie_nota_fiscal_receb>1</serie_nota_fiscal_receb>"),
     "<inserir_co_recebimento_item><mensagem_rejeicao>Recebimento em status que impede a alteração de seus itens!</mensagem_rejeicao>"
     "</inserir_co_recebimento_item>",
     "SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 12", "0"},
    {"SCO", REC_BASE, "<inserir_co_recebimento_item><id_recebimento>99</id_recebimento><id_empresa_atual>1</id_empresa_atual><id_terceiro>3003</id_terceiro>"
                      "<nota_fiscal_receb>9101</nota_fiscal_receb></inserir_co_recebimento_item>",
     "<inserir_co_recebimento_item><mensagem_rejeicao>Recebimento 99 não encontrado nesta empresa.</mensagem_rejeicao>"
     "</inserir_co_recebimento_item>"},

    // The complementary invoice's line.
    {"SCO", REC_BASE,
     "<inserir_co_recebimento_item_nf_complementar><id_recebimento>12</id_recebimento><id_pedido_compra_nf_compl>700"
     "</id_pedido_compra_nf_compl><id_entrada_saida_nf_compl>11</id_entrada_saida_nf_compl></inserir_co_recebimento_item_nf_complementar>",
     "<inserir_co_recebimento_item_nf_complementar><ok>S</ok></inserir_co_recebimento_item_nf_complementar>",
     "SELECT ID_Recebimento_Item, ID_Produto, Descricao_Compl_Item, ID_Entrada_Saida, ICMS_Aliquota_Receb_Item, ICMS_Base_Receb_Item,"
     " ICMS_Valor_Receb_Item, IPI_Valor_Total_Receb_Item FROM CO_Recebimento_Item WHERE ID_Recebimento = 12",
     "1|~|Complementar ICMS e/ou IPI|11|12|500|60|0"},
    {"SCO", REC_BASE,
     "<inserir_co_recebimento_item_nf_complementar><id_recebimento>12</id_recebimento><id_pedido_compra_nf_compl>700"
     "</id_pedido_compra_nf_compl><id_entrada_saida_nf_compl>77</id_entrada_saida_nf_compl></inserir_co_recebimento_item_nf_complementar>",
     "<inserir_co_recebimento_item_nf_complementar><mensagem_rejeicao>Tipo de Entrada 77 não cadastrado nesta empresa."
     "</mensagem_rejeicao></inserir_co_recebimento_item_nf_complementar>",
     "SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 12", "0"},
    {"SCO", REC_BASE,
     "<inserir_co_recebimento_item_nf_complementar><id_recebimento>13</id_recebimento><id_pedido_compra_nf_compl>700"
     "</id_pedido_compra_nf_compl><id_entrada_saida_nf_compl>11</id_entrada_saida_nf_compl></inserir_co_recebimento_item_nf_complementar>",
     "<inserir_co_recebimento_item_nf_complementar><mensagem_rejeicao>Recebimento em status que impede a alteração de seus itens!"
     "</mensagem_rejeicao></inserir_co_recebimento_item_nf_complementar>"},

    // CFOPs in line order, each once, with the scope of the supplier's state.
    {"SCO", REC_TOTAIS("12", "11", "0") "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida)"
                                   " VALUES (12, 3, 1, 12);",
     "<atualizar_cfops_co_recebimento><id_recebimento>12</id_recebimento><id_empresa>1</id_empresa></atualizar_cfops_co_recebimento>",
     "<atualizar_cfops_co_recebimento><ok>S</ok></atualizar_cfops_co_recebimento>",
     "SELECT CFOPS_NF_Receb FROM CO_Recebimento WHERE ID_Recebimento = 12", "1.124/1.101"},
    {"SCO", REC_TOTAIS("11", "13", "0") "UPDATE CO_Recebimento SET ID_Terceiro = 3004 WHERE ID_Recebimento = 12;",
     "<atualizar_cfops_co_recebimento><id_recebimento>12</id_recebimento><id_empresa>1</id_empresa></atualizar_cfops_co_recebimento>",
     "<atualizar_cfops_co_recebimento><ok>S</ok></atualizar_cfops_co_recebimento>",
     "SELECT CFOPS_NF_Receb FROM CO_Recebimento WHERE ID_Recebimento = 12", "2.101/2.352"},
    {"SCO", REC_TOTAIS("11", "11", "0") "UPDATE CO_Recebimento SET ID_Terceiro = 3005 WHERE ID_Recebimento = 12;",
     "<atualizar_cfops_co_recebimento><id_recebimento>12</id_recebimento><id_empresa>1</id_empresa></atualizar_cfops_co_recebimento>",
     "<atualizar_cfops_co_recebimento><ok>S</ok></atualizar_cfops_co_recebimento>",
     "SELECT CFOPS_NF_Receb FROM CO_Recebimento WHERE ID_Recebimento = 12", "3.101"},
    {"SCO", REC_BASE,
     "<atualizar_cfops_co_recebimento><id_recebimento>13</id_recebimento><id_empresa>1</id_empresa></atualizar_cfops_co_recebimento>",
     "<atualizar_cfops_co_recebimento><mensagem_rejeicao>Recebimento em status que impede a alteração de seus itens!"
     "</mensagem_rejeicao></atualizar_cfops_co_recebimento>"},

    // Totals: freight 30,00 shared 24,00 and 6,00; ICMS 12 % of merchandise and freight.
    {"SCO", REC_TOTAIS("11", "11", "0"),
     "<atualizar_totais_co_recebimento><id_recebimento>12</id_recebimento></atualizar_totais_co_recebimento>", "", REC_TOTAIS_LINHAS,
     "1|1000|24|1024|122.88|1024|1024|00;2|250|6|256|30.72|256|256|00"},
    {"SCO", REC_TOTAIS("11", "11", "0"),
     "<atualizar_totais_co_recebimento><id_recebimento>12</id_recebimento></atualizar_totais_co_recebimento>", "", REC_TOTAIS_CAPA,
     "1250|1280|153.6|1280|0"},
    // A discount lowers the merchandise; a service line's total, less the withholdings, is the net of services.
    {"SCO", REC_TOTAIS("11", "13", "50") "UPDATE CO_Recebimento SET IRRF_Valor_Total_Receb = 3, ISS_RF_Valor_Total_Receb = 2"
                                         " WHERE ID_Recebimento = 12;",
     "<atualizar_totais_co_recebimento><id_recebimento>12</id_recebimento></atualizar_totais_co_recebimento>", "",
     REC_TOTAIS_CAPA, "1200|1230|147.6|1230|200"},
    {"SCO", REC_TOTAIS("11", "11", "0") "UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 12;",
     "<atualizar_totais_co_recebimento><id_recebimento>12</id_recebimento></atualizar_totais_co_recebimento>",
     "<atualizar_totais_co_recebimento><mensagem_rejeicao>Recebimento em status que impede a atualização de seus totais!"
     "</mensagem_rejeicao></atualizar_totais_co_recebimento>",
     REC_TOTAIS_CAPA, "~|~|~|~|~"},

    // Deletion: the receipt with its lines, lengths, returned goods and freight links; the lots stay.
    {"SCO", REC_TOTAIS("11", "11", "0") "INSERT INTO CO_Recebimento_Item_Compr (ID_Recebimento, ID_Recebimento_Item,"
                                        " Comprimento_Item_Receb, Qtde_Receb_Item_Comprimento) VALUES (12, 1, 6000, 2);"
                                        "INSERT INTO CO_Recebimento_Retorno (ID_Recebimento, ID_Serie, ID_Nota_Fiscal, Valor_Mercadoria_Retorno)"
                                        " VALUES (12, 1, 55, 10);"
                                        "INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento, ID_Serie, ID_Nota_Fiscal) VALUES (12, 1, 56);",
     "<excluir_co_recebimento><id_recebimento>12</id_recebimento></excluir_co_recebimento>",
     "<excluir_co_recebimento><ok>S</ok></excluir_co_recebimento>",
     "SELECT (SELECT COUNT(*) FROM CO_Recebimento WHERE ID_Recebimento = 12), (SELECT COUNT(*) FROM CO_Recebimento_Item WHERE"
     " ID_Recebimento = 12), (SELECT COUNT(*) FROM CO_Recebimento_Item_Compr), (SELECT COUNT(*) FROM CO_Recebimento_Retorno),"
     " (SELECT COUNT(*) FROM CO_Recebimento_Vinculo_Frete), (SELECT COUNT(*) FROM CE_Lote), (SELECT COUNT(*) FROM CO_Recebimento)",
     "0|0|0|0|0|4|2"},
    {"SCO", REC_BASE, "<excluir_co_recebimento><id_recebimento>13</id_recebimento></excluir_co_recebimento>",
     "<excluir_co_recebimento><mensagem_rejeicao>Recebimento em status que impossibilita sua exclusão!</mensagem_rejeicao>"
     "</excluir_co_recebimento>",
     "SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 13", "1"},
};
// The expected counts hold only on a database with the row's own setup in it. After the deletion,
// for example, 2 receipts are left of the 3 in REC_BASE, and its 4 lots are untouched. A receipt
// or lot added to REC_BASE therefore changes the figures expected by that row, and by the tests
// below that count whole tables.
VX_COMMAND_ROWS(RecebimentoRows)

// ---- The apply's rules and the rights, as a session sends them

class RecebimentoApply : public BackendTest {
protected:
    void SetUp() override
    {
        // The macro declares `db`; the next line moves it into the core, which owns it for the
        // rest of the test.
        VX_OPEN_SCHEMA_BACKEND(db);
        core = servedCore(std::move(db));
        // The same base data as the command rows: receipt 12 is being entered (status 1), 13 is
        // finalised (status 2) and 14 no longer counts (status 3). The tests below rely on these
        // three states.
        core->applyDdl(QStringLiteral(REC_BASE));
    }

    // Direct access to the database, past the sessions and the apply's rules. The tests use it to
    // prepare rows and to check what was really stored.
    Database &db() { return core->database(); }

    // User `id` of company 1 with the receipt menu item and the behaviours given.
    QString sessao(qint64 id, const std::vector<qint64> &comportamentos, bool menu = true, const char *nomeMenu = "CO_Recebimento")
    {
        // The user is inserted here, so an id can be used only once in a test. A test that needs
        // two sets of rights opens two users.
        db().execute(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) "
                                    "VALUES (?, ?, ?, 'S')"),
                     {Value(id), Value(QStringLiteral("Usuário %1").arg(id)), Value(QStringLiteral("u%1").arg(id))});
        // Access to company 1 is given in every case, so a refusal is never about the company
        // itself.
        db().execute(QStringLiteral("INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, ?, 'S')"),
                     {Value(id)});
        // The menu item is looked up by name in CA_Menu. A name that is not there selects no row,
        // so the user simply ends up without the right and no error is raised.
        if (menu)
            db().execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                        "SELECT 1, ?, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = ?"),
                         {Value(id), Value(QString::fromLatin1(nomeMenu))});
        // Behaviours are rights by number, given one row each. An empty list leaves the user with
        // the menu item alone.
        for (const qint64 c : comportamentos)
            db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                        "VALUES (1, ?, ?, 'S')"),
                         {Value(id), Value(c)});
        // The lock covers the opening of the session, which goes straight to the database, and is
        // released on return. The rights are written before this point, so the session starts with
        // them in place.
        std::lock_guard lock(core->mutex());
        return sessions::open(db(), id, 1, Value(), databaseNow(db()));
    }

    // The refusal of one row, empty when it was written.
    QString aplicar(const QString &credencial, const QString &provider, const DeltaRow &row)
    {
        // There are three outcomes. An empty string means the row was written. A bare message is
        // the row's own error, returned by the apply. A message starting with "(recusado) " means
        // the whole call was refused by an exception. The tests tell a missing right from a broken
        // rule by that prefix.
        try {
            const ApplyResult r = core->apply(Caller{credencial, QStringLiteral("em-processo")},
                                              ApplyRequest{QStringLiteral("SCO"), provider, 0, {row}});
            // The request holds a single row, so the first error is that row's. The list is
            // checked for being empty before `front()` is called on it.
            return r.errors.empty() ? QString() : r.errors.front().message;
        } catch (const ServerError &e) {
            return QStringLiteral("(recusado) ") + e.message();
        }
    }

    // Sends a command as the given user. Only a refusal thrown as `ServerError` gets the
    // "(recusado) " prefix; a rule broken inside the command comes back in the normal reply, so
    // the tests search the text for it.
    QString comando(const QString &credencial, const QString &request)
    {
        try {
            return core->executeMethod(Caller{credencial, QStringLiteral("em-processo")}, QStringLiteral("Executar_SCO_COM"), request);
        } catch (const ServerError &e) {
            return QStringLiteral("(recusado) ") + e.message();
        }
    }

    // Reads a single value: the first column of the first row. "~" stands both for a null and for
    // no row at all, so a test that must tell them apart has to count rows instead.
    QString valor(const QString &sql)
    {
        const OpenResult r = db().query(sql);
        return r.rows.empty() || r.rows[0][0].isNull() ? QStringLiteral("~") : r.rows[0][0].toString();
    }

    // An update of one column. The key is in both the old and the new values, so the row can be
    // found and does not change its identity. The tests pass as `antes` the value the database
    // holds at that moment.
    static DeltaRow alteracao(qint64 recebimento, const QString &coluna, const Value &antes, const Value &depois)
    {
        return {DeltaAction::Update,
                {{QStringLiteral("ID_Recebimento"), Value(recebimento)}, {coluna, antes}},
                {{QStringLiteral("ID_Recebimento"), Value(recebimento)}, {coluna, depois}}};
    }

    // A receipt that is valid apart from the two arguments, so a refusal can be put down to the
    // user or the status given. Invoice number 9200 is not in the base data, which lets a test
    // find the new row by it.
    static DeltaRow novo(qint64 responsavel, qint64 status)
    {
        return {DeltaAction::Insert,
                {},
                {{QStringLiteral("ID_Empresa"), Value(qint64(1))}, {QStringLiteral("ID_Terceiro"), Value(qint64(3003))},
                 {QStringLiteral("Nota_Fiscal_Receb"), Value(qint64(9200))}, {QStringLiteral("Data_Emissao_NF_Receb"), Value("2024-05-02")},
                 {QStringLiteral("ID_Status_Recebimento"), Value(status)}, {QStringLiteral("ID_Resp_Modificacao_Receb"), Value(responsavel)}}};
    }

    // Owns the database too, so the reference `db()` returns is good only as long as this object
    // lives.
    std::unique_ptr<ServerCore> core;
};

TEST_P(RecebimentoApply, WithoutTheMenuItemOrBehaviour66_NothingIsWrittenOrSent)
{
    // Each user lacks exactly one of the two rights: 21 has behaviour 66 without the menu item, 22
    // has the menu item without the behaviour. Neither right is enough alone.
    for (const auto &[usuario, comportamentos, menu] :
         std::initializer_list<std::tuple<qint64, std::vector<qint64>, bool>>{{21, {66}, false}, {22, {}, true}}) {
        const QString credencial = sessao(usuario, comportamentos, menu);
        // The row names the user as its own author and has status 1, so nothing but the missing
        // right can refuse it. The prefix shows the call was stopped as a whole.
        EXPECT_TRUE(aplicar(credencial, QStringLiteral("dspCO_Recebimento"), novo(usuario, 1)).startsWith(QStringLiteral("(recusado)")))
            << usuario;
        // Receipt 12 is in status 1 and can be deleted, as the command rows show, so here too the
        // reason is the right.
        EXPECT_TRUE(comando(credencial, QStringLiteral("<excluir_co_recebimento><id_recebimento>12</id_recebimento></excluir_co_recebimento>"))
                        .startsWith(QStringLiteral("(recusado)")))
            << usuario;
    }
    // The 3 receipts of the base data: neither user added one or deleted one.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento")), QStringLiteral("3"));
}

TEST_P(RecebimentoApply, ANewReceipt_IsEnteredInStatus1StampedWithTheSessionsUser)
{
    const QString credencial = sessao(7, {66});
    // User 7 sends a row in the name of user 8. The status is right, so only the author is wrong.
    EXPECT_EQ(aplicar(credencial, QStringLiteral("dspCO_Recebimento"), novo(8, 1)), QStringLiteral("O recebimento é alterado em nome do próprio usuário."));
    // Now the author is right and only the status is wrong: 2 would bring the receipt in already
    // finalised.
    EXPECT_EQ(aplicar(credencial, QStringLiteral("dspCO_Recebimento"), novo(7, 2)), QStringLiteral("Um novo recebimento é incluído em digitação."));
    // The two refused rows carried the same invoice number. The query after this one finds a
    // single row only because they left nothing behind.
    EXPECT_EQ(aplicar(credencial, QStringLiteral("dspCO_Recebimento"), novo(7, 1)), QString());
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Resp_Modificacao_Receb FROM CO_Recebimento WHERE Nota_Fiscal_Receb = 9200")), QStringLiteral("7"));
}

TEST_P(RecebimentoApply, TheStatusNeverChangesAndNoReceiptIsDeletedThroughTheApply)
{
    const QString credencial = sessao(7, {66});
    // Receipt 12 is being entered and the user has the right to edit it, so what is refused is the
    // status column itself.
    EXPECT_EQ(aplicar(credencial, QStringLiteral("dspCO_Recebimento"),
                      alteracao(12, QStringLiteral("ID_Status_Recebimento"), Value(qint64(1)), Value(qint64(2)))),
              QStringLiteral("O status do recebimento é alterado somente pela finalização ou pelo cancelamento."));
    const DeltaRow exclusao{DeltaAction::Delete, {{QStringLiteral("ID_Recebimento"), Value(qint64(12))}}, {}};
    // The same receipt goes away when the deletion command is sent, as that removes its dependent
    // rows with it. A plain delete through the apply is turned down.
    EXPECT_EQ(aplicar(credencial, QStringLiteral("dspCO_Recebimento"), exclusao),
              QStringLiteral("Um recebimento é excluído somente pela exclusão do cadastro de recebimentos."));
    // The refused update did not get as far as the table: the status is still the 1 it started
    // with.
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12")), QStringLiteral("1"));
    // The same user, receipt and kind of update, on another column, goes through. This shows that
    // the refusals above are about the status and the deletion, not about the receipt being closed
    // to changes.
    EXPECT_EQ(aplicar(credencial, QStringLiteral("dspCO_Recebimento"),
                      alteracao(12, QStringLiteral("Valor_Frete_Receb"), Value(QStringLiteral("30")), Value(QStringLiteral("40")))),
              QString());
}

// A freight bill's links: one document each, changed only while the bill is being entered,
// and only with 66 under the receipt menu item.
TEST_P(RecebimentoApply, AFreightLinkCarriesOneDocument_OnlyWhileItsReceiptIsBeingEntered)
{
    // Takes any number of documents, so the same helper builds a link with none, one or two of
    // them. `documento` is passed by value, which is why its pairs can be moved out.
    const auto vinculo = [](qint64 recebimento, std::vector<std::pair<QString, Value>> documento) {
        NamedValues valores{{QStringLiteral("ID_Recebimento"), Value(recebimento)}};
        for (auto &d : documento)
            valores.push_back(std::move(d));
        return DeltaRow{DeltaAction::Insert, {}, valores};
    };
    const std::pair<QString, Value> nota{QStringLiteral("ID_Nota_Fiscal"), Value(qint64(101))};
    const std::pair<QString, Value> aviso{QStringLiteral("ID_NF_de_Recebimento"), Value(qint64(13))};
    // This user has the receipt menu item but not behaviour 66. The row sent is the one accepted
    // further down, so only the right differs.
    const QString sem66 = sessao(21, {});
    EXPECT_TRUE(aplicar(sem66, QStringLiteral("dspCO_Recebimento_Vinculo_Frete"), vinculo(12, {aviso})).startsWith(QStringLiteral("(recusado)")));
    const QString credencial = sessao(7, {66});
    // The first two cases break the rule of one document: none, then both. The third is correct in
    // itself but belongs to receipt 13, which is finalised. The last is the valid one, and its
    // empty text stands for "written".
    const struct {
        qint64 recebimento;
        std::vector<std::pair<QString, Value>> documento;
        const char *recusa;
    } casos[] = {
        {12, {}, "Obrigatório informar Nota Fiscal de Faturamento ou Aviso de Recebimento"},
        {12, {nota, aviso}, "Não é permitido informar uma NF de Faturamento e um Aviso de Recebimento em conjunto!"},
        {13, {aviso}, "Recebimento em status que impede a alteração de seus itens!"},
        {12, {aviso}, ""},
    };
    // The number of documents is added to the failure message because three of the cases share
    // receipt 12.
    for (const auto &c : casos)
        EXPECT_EQ(aplicar(credencial, QStringLiteral("dspCO_Recebimento_Vinculo_Frete"), vinculo(c.recebimento, c.documento)),
                  QString::fromUtf8(c.recusa))
            << c.recebimento << " " << c.documento.size();
    // This query checks that the stored link is the right one; the count that follows it checks
    // that it is alone, so none of the refused cases was written.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Vinculo_Frete WHERE ID_Recebimento = 12 AND ID_NF_de_Recebimento = 13")),
              QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Vinculo_Frete")), QStringLiteral("1"));
}

// A finalised receipt: each column under its own behaviour, anything else refused.
TEST_P(RecebimentoApply, AFinalisedReceipt_ChangesOnlyUnderItsBehaviours)
{
    // The base data leaves both dates empty. The rule tested at the end compares the date entered
    // by hand with the original one, so receipt 13 needs both.
    db().execute(QStringLiteral("UPDATE CO_Recebimento SET Data_Entrada_NF_Receb = '2024-01-10 08:00:00', "
                                "Data_Entrada_NF_Receb_Original = '2024-01-10 08:00:00' WHERE ID_Recebimento = 13"));
    // Two users with the same menu item: one can only enter receipts, the other also has the three
    // behaviours for finalised ones.
    const QString so66 = sessao(7, {66});
    const QString todos = sessao(8, {66, 111, 125, 131});
    const QString edicao = QStringLiteral("Recebimento em status que impede sua edição!");
    // The freight value is under none of the extra behaviours, so even the user with all of them
    // is refused, with the general message for a receipt that can't be edited.
    EXPECT_EQ(aplicar(todos, QStringLiteral("dspCO_Recebimento"),
                      alteracao(13, QStringLiteral("Valor_Frete_Receb"), Value(QStringLiteral("0")), Value(QStringLiteral("40")))),
              edicao);
    struct Caso {
        const char *coluna;
        Value antes, depois;
    };
    // In each case the user with 66 alone goes first and must be refused. The value is then still
    // the old one when the second user sends the identical change and succeeds. The entry date
    // moves back a day, from the 10th to the 9th, which keeps it before the original.
    for (const Caso &c : {Caso{"Custo_Frete_NF_Receb", Value(), Value(QStringLiteral("55"))},
                          Caso{"ID_CContabil_RF_IR", Value(), Value(QStringLiteral("21010"))},
                          Caso{"Data_Entrada_NF_Receb", Value(QStringLiteral("2024-01-10 08:00:00")), Value(QStringLiteral("2024-01-09 08:00:00"))}}) {
        EXPECT_EQ(aplicar(so66, QStringLiteral("dspCO_Recebimento"), alteracao(13, QString::fromLatin1(c.coluna), c.antes, c.depois)), edicao)
            << c.coluna;
        EXPECT_EQ(aplicar(todos, QStringLiteral("dspCO_Recebimento"), alteracao(13, QString::fromLatin1(c.coluna), c.antes, c.depois)), QString())
            << c.coluna;
    }
    // The loop left the date on the 9th, so that is the old value sent here, and this step has to
    // come after it. The 11th lies beyond the original date, the 10th, and is refused even with
    // the behaviours.
    EXPECT_EQ(aplicar(todos, QStringLiteral("dspCO_Recebimento"),
                      alteracao(13, QStringLiteral("Data_Entrada_NF_Receb"), Value(QStringLiteral("2024-01-09 08:00:00")),
                                Value(QStringLiteral("2024-01-11 08:00:00")))),
              QStringLiteral("Data de Entrada informada manualmente não pode ser maior que a Data de Entrada Original!"));
    // The freight cost accepted in the loop was stored, while the freight value refused at the
    // start, read next, is still 0.
    EXPECT_EQ(valor(QStringLiteral("SELECT Custo_Frete_NF_Receb FROM CO_Recebimento WHERE ID_Recebimento = 13")), QStringLiteral("55"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Valor_Frete_Receb FROM CO_Recebimento WHERE ID_Recebimento = 13")), QStringLiteral("0"));
}

TEST_P(RecebimentoApply, LinesChangeOnlyWhileTheirReceiptIsBeingEntered)
{
    const QString credencial = sessao(7, {66});
    // The smallest line the table takes here: the receipt, the line's number and the company. The
    // status of the receipt is then the only thing that decides.
    const auto linha = [](qint64 recebimento, qint64 item) {
        return DeltaRow{DeltaAction::Insert,
                        {},
                        {{QStringLiteral("ID_Recebimento"), Value(recebimento)}, {QStringLiteral("ID_Recebimento_Item"), Value(item)},
                         {QStringLiteral("ID_Empresa"), Value(qint64(1))}}};
    };
    EXPECT_EQ(aplicar(credencial, QStringLiteral("dspCO_Recebimento_Item"), linha(13, 2)),
              QStringLiteral("Recebimento em status que impede a alteração de seus itens!"));
    // Deleting an existing line falls under the same rule as adding one. It goes through the
    // services provider, which shows that this second way in is covered as well.
    const DeltaRow exclusao{DeltaAction::Delete,
                            {{QStringLiteral("ID_Recebimento"), Value(qint64(13))}, {QStringLiteral("ID_Recebimento_Item"), Value(qint64(1))}},
                            {}};
    EXPECT_EQ(aplicar(credencial, QStringLiteral("dspCO_Recebimento_Servico"), exclusao),
              QStringLiteral("Recebimento em status que impede a alteração de seus itens!"));
    // The same provider accepts a line for receipt 12, which is still being entered.
    EXPECT_EQ(aplicar(credencial, QStringLiteral("dspCO_Recebimento_Servico"), linha(12, 1)), QString());
    // The 2 lines of the base data plus the one just added. The service line is counted in
    // CO_Recebimento_Item, so both providers write to the same table and must keep the same rule.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item")), QStringLiteral("3"));
}

// The goods returned from processing: only while their receipt is being entered.
TEST_P(RecebimentoApply, ProcessingReturnsChangeOnlyWhileTheirReceiptIsBeingEntered)
{
    // The returned goods below name series 1 of company 1, which the base data does not have.
    core->applyDdl(QStringLiteral("INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, 'Única', '2020-01-01');"));
    const QString credencial = sessao(7, {66});
    // Only the receipt varies. The same row is refused for 13 and accepted for 12, so the
    // difference can only be the receipt's status.
    const auto retorno = [](qint64 recebimento) {
        return DeltaRow{DeltaAction::Insert,
                        {},
                        {{QStringLiteral("ID_Recebimento"), Value(recebimento)}, {QStringLiteral("ID_Serie"), Value(qint64(1))},
                         {QStringLiteral("ID_Nota_Fiscal"), Value(qint64(123))}, {QStringLiteral("Valor_Mercadoria_Retorno"), Value(QStringLiteral("50"))}}};
    };
    EXPECT_EQ(aplicar(credencial, QStringLiteral("dspCO_Recebimento_Retorno"), retorno(13)),
              QStringLiteral("Recebimento em status que impede a alteração de seus itens!"));
    EXPECT_EQ(aplicar(credencial, QStringLiteral("dspCO_Recebimento_Retorno"), retorno(12)), QString());
    // A single row: the attempt on receipt 13 stored nothing.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Retorno")), QStringLiteral("1"));
    // User 8 has the menu item without behaviour 66. The prefix shows that the right is refused
    // for the whole call, unlike the status message above, which belongs to the row.
    EXPECT_TRUE(aplicar(sessao(8, {}), QStringLiteral("dspCO_Recebimento_Retorno"), retorno(12)).startsWith(QStringLiteral("(recusado)")));
}

// Receipts of contract items: contract 7 of supplier 3003 active, 8 awaiting approval; receipt
// 15 waits for user 7, 16 for user 8, 17 approved and received.
TEST_P(RecebimentoApply, ContractReceipts_OnlyTheirApproverDecides_AndTheApplyKeepsTheirStates)
{
    // Contract 7 is in status 3 and contract 8 in status 2. The refusal for contract 8 below shows
    // that status 2 is not enough to receive items.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CO_Status_Contrato_Item_Receb (ID_Status_Contrato_Item_Receb, Descr_Status_Contrato_Receb) VALUES (1, 'Aguardando'),"
        " (2, 'Aprovado'), (3, 'Reprovado');"
        "INSERT INTO CO_Contrato (ID_Contrato, ID_Empresa, ID_Terceiro, ID_Status_Contrato) VALUES (7, 1, 3003, 3), (8, 1, 3004, 2);"
        "INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa, Descricao_Contrato_Item) VALUES (7, 1, 1, 'Chapa fina'),"
        " (8, 1, 1, 'Chapa grossa');"));
    // The rights here come from the contract menu item and no behaviour is given. Both users have
    // the same rights, so what sets them apart is who is named in each receipt.
    const QString aprovador = sessao(7, {}, true, "CO_Contrato");
    const QString outro = sessao(8, {}, true, "CO_Contrato");
    // Receipts 15 and 17 name user 7 as approver, 16 names user 8. In all three the user who
    // entered the receipt is the other one of the pair.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CO_Contrato_Item_Recebimento (ID_Contrato_Item_Recebimento, ID_Empresa, ID_Contrato, ID_Contrato_Item, Qtde_Contrato_ItemRec,"
        " ID_Resp_Incl_Contrato_ItemRec, ID_RespAprov_Contrato_ItemRec, Receb_Contrato_Item_Efetuado, ID_Status_Contrato_Item_Receb) VALUES"
        " (15, 1, 7, 1, 2.5, 8, 7, 'N', 1), (16, 1, 7, 1, 1, 7, 8, 'N', 1), (17, 1, 7, 1, 1, 8, 7, 'S', 2);"));
    // `%1` appears twice, and the first `arg` fills both the opening and the closing tag; the
    // second one fills the receipt's number. Contract 7 and item 1 are fixed, as the three
    // receipts inserted above belong to them.
    const auto pedido = [](const char *comando, int recebimento) {
        return QStringLiteral("<%1><id_contrato>7</id_contrato><id_contrato_item>1</id_contrato_item><id_contrato_item_recebimento>%2"
                              "</id_contrato_item_recebimento></%1>")
            .arg(QLatin1String(comando))
            .arg(recebimento);
    };
    const QString alheio = QStringLiteral("Somente o responsável pela aprovação pode aprovar ou reprovar o Recebimento do Item do Contrato!");
    // User 7 has the menu right but is not the approver of receipt 16. The refusal is a rule of
    // the command, so it comes in the reply without the prefix.
    EXPECT_TRUE(comando(aprovador, pedido("aprovar_co_contrato_item_recebimento", 16)).contains(alheio));
    EXPECT_TRUE(comando(aprovador, pedido("reprovar_co_contrato_item_recebimento", 16)).contains(alheio));
    // Receipt 15 is waiting, but user 9 has only the receipt menu item, not the contract one. The
    // call is refused before any reply is made.
    EXPECT_TRUE(comando(sessao(9, {}), pedido("aprovar_co_contrato_item_recebimento", 15)).startsWith(QStringLiteral("(recusado)")));
    // Neither attempt on receipt 16 moved it out of status 1. It must still be waiting for the
    // update further down to be accepted.
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Status_Contrato_Item_Receb FROM CO_Contrato_Item_Recebimento WHERE ID_Contrato_Item_Recebimento = 16")),
              QStringLiteral("1"));
    // The named approver succeeds, and receipt 15 goes from status 1 to 2. The refusal of its
    // later change depends on this step.
    EXPECT_TRUE(comando(aprovador, pedido("aprovar_co_contrato_item_recebimento", 15)).contains(QStringLiteral("<ok>S</ok>")));
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Status_Contrato_Item_Receb FROM CO_Contrato_Item_Recebimento WHERE ID_Contrato_Item_Recebimento = 15")),
              QStringLiteral("2"));

    // Hides the class's own `novo`, which builds a receipt header. The four arguments are what the
    // rules look at; contract item 1 exists in both contracts, so it is never the reason for a
    // refusal.
    const auto novo = [](qint64 contrato, qint64 responsavel, qint64 status, const char *recebido) {
        return DeltaRow{DeltaAction::Insert,
                        {},
                        {{QStringLiteral("ID_Empresa"), Value(qint64(1))}, {QStringLiteral("ID_Contrato"), Value(contrato)},
                         {QStringLiteral("ID_Contrato_Item"), Value(qint64(1))}, {QStringLiteral("Qtde_Contrato_ItemRec"), Value(QStringLiteral("3"))},
                         {QStringLiteral("ID_Resp_Incl_Contrato_ItemRec"), Value(responsavel)},
                         {QStringLiteral("Receb_Contrato_Item_Efetuado"), Value(QString::fromLatin1(recebido))},
                         {QStringLiteral("ID_Status_Contrato_Item_Receb"), Value(status)}}};
    };
    const QString provider = QStringLiteral("dspCO_Contrato_Item_Recebimento");
    // The session is user 8's while the row names user 7 as the one who enters it.
    EXPECT_EQ(aplicar(outro, provider, novo(7, 7, 1, "N")), QStringLiteral("O Recebimento do Item do Contrato é incluído em nome do próprio usuário."));
    // A receipt can't arrive already approved. The next check covers the other half of the same
    // message: waiting, but marked as received.
    EXPECT_EQ(aplicar(outro, provider, novo(7, 8, 2, "N")),
              QStringLiteral("Um novo Recebimento do Item do Contrato é incluído Aguardando Aprovação e não recebido."));
    EXPECT_EQ(aplicar(outro, provider, novo(7, 8, 1, "S")),
              QStringLiteral("Um novo Recebimento do Item do Contrato é incluído Aguardando Aprovação e não recebido."));
    // Everything is in order except the contract, which is number 8.
    EXPECT_EQ(aplicar(outro, provider, novo(8, 8, 1, "N")), QStringLiteral("Somente Contratos Ativos recebem itens!"));
    // This is the one insert that succeeds, and it accounts for the fourth row in the count at the
    // end.
    EXPECT_EQ(aplicar(outro, provider, novo(7, 8, 1, "N")), QString());

    // Hides the class's `alteracao`, because these rows have a different key column.
    const auto alteracao = [](qint64 recebimento, const char *coluna, const Value &antes, const Value &depois) {
        const QString id = QStringLiteral("ID_Contrato_Item_Recebimento");
        return DeltaRow{DeltaAction::Update,
                        {{id, Value(recebimento)}, {QString::fromLatin1(coluna), antes}},
                        {{id, Value(recebimento)}, {QString::fromLatin1(coluna), depois}}};
    };
    // Receipt 16 is waiting for approval, so its quantity can still be changed, here from 1 to 4.
    EXPECT_EQ(aplicar(outro, provider, alteracao(16, "Qtde_Contrato_ItemRec", Value(QStringLiteral("1")), Value(QStringLiteral("4")))), QString());
    // The same receipt and user as the accepted change before it, so the refusal is tied to the
    // column. The approval status is set by the commands above, and the received mark, tried next,
    // is likewise kept from the client.
    EXPECT_EQ(aplicar(outro, provider, alteracao(16, "ID_Status_Contrato_Item_Receb", Value(qint64(1)), Value(qint64(2)))),
              QStringLiteral("O campo ID_Status_Contrato_Item_Receb do Recebimento do Item do Contrato é gravado somente pelo servidor."));
    EXPECT_EQ(aplicar(outro, provider, alteracao(16, "Receb_Contrato_Item_Efetuado", Value(QStringLiteral("N")), Value(QStringLiteral("S")))),
              QStringLiteral("O campo Receb_Contrato_Item_Efetuado do Recebimento do Item do Contrato é gravado somente pelo servidor."));
    // Receipt 15 was approved earlier in this test. Its quantity was open until then and is now
    // closed.
    EXPECT_EQ(aplicar(outro, provider, alteracao(15, "Qtde_Contrato_ItemRec", Value(QStringLiteral("2.5")), Value(QStringLiteral("4")))),
              QStringLiteral("Impossível realizar esta operação! Status impossibilita alteração!"));
    // Receipt 17 is approved and also marked as received. The message names the receiving, not the
    // status, as the reason the row can't be deleted.
    const DeltaRow exclusao{DeltaAction::Delete, {{QStringLiteral("ID_Contrato_Item_Recebimento"), Value(qint64(17))}}, {}};
    EXPECT_EQ(aplicar(outro, provider, exclusao), QStringLiteral("Exclusão do item não permitida, o mesmo já foi recebido"));
    // The three receipts inserted by the setup plus the accepted one: the delete took nothing away
    // and the refused inserts added nothing.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CO_Contrato_Item_Recebimento")), QStringLiteral("4"));
    // Compared as a number, since the two backends may write the same decimal with different
    // trailing zeros. The value 2.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(valor(QStringLiteral("SELECT Qtde_Contrato_ItemRec FROM CO_Contrato_Item_Recebimento WHERE ID_Contrato_Item_Recebimento = 15")).toDouble(), 2.5);
}

// The symbolic invoices of a line: behaviour 126, a finalised receipt and a line on E-924.
TEST_P(RecebimentoApply, SymbolicInvoices_BelongToAFinalisedLineOn924_UnderBehaviour126)
{
    // The base data has no entry type with CFOP 924, so the test adds one as number 16.
    db().execute(QStringLiteral("INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida,"
                                " Descricao_Entrada_Saida, NF_de_Servicos) VALUES (1, 16, '924', 'E', 'Por conta e ordem', 'N')"));
    db().execute(QStringLiteral("INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida) VALUES"
                                " (13, 2, 1, 16), (12, 5, 1, 16)"));
    // The same number goes into both invoice fields, and each call uses a different one, so a
    // stored row can be traced back to the call that wrote it.
    const auto nota = [](qint64 recebimento, qint64 item, qint64 numero) {
        return DeltaRow{DeltaAction::Insert,
                        {},
                        {{QStringLiteral("ID_Recebimento"), Value(recebimento)}, {QStringLiteral("ID_Recebimento_Item"), Value(item)},
                         {QStringLiteral("Nota_Fiscal_Simbolica_Numero"), Value(numero)}, {QStringLiteral("Nota_Fiscal_Numero"), Value(numero)},
                         {QStringLiteral("Quantidade"), Value(QStringLiteral("2.5"))}, {QStringLiteral("Valor_Unitario"), Value(QStringLiteral("10"))}}};
    };
    const QString provider = QStringLiteral("dspCO_Recebimento_Item_NF_Simbolica");
    const QString recusa = QStringLiteral("Nota Fiscal Simbólica somente para item de recebimento finalizado no tipo de entrada 924.");
    EXPECT_TRUE(aplicar(sessao(7, {66}), provider, nota(13, 2, 501)).startsWith(QStringLiteral("(recusado)")));
    const QString com126 = sessao(8, {126});
    EXPECT_EQ(aplicar(com126, provider, nota(13, 1, 502)), recusa); // a line of E-101
    EXPECT_EQ(aplicar(com126, provider, nota(12, 5, 503)), recusa); // a receipt being entered
    // Both conditions hold, and the user has 126 without 66, so entering receipts is not needed
    // for this.
    EXPECT_EQ(aplicar(com126, provider, nota(13, 2, 504)), QString());
    // The quantity is part of the condition, which checks in one step that the row exists and that
    // its decimals were kept.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item_NF_Simbolica WHERE Nota_Fiscal_Simbolica_Numero = 504"
                                   " AND Quantidade = 2.5")),
              QStringLiteral("1"));
    // Only number 504 is in the table; 501, 502 and 503 were refused without a trace.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item_NF_Simbolica")), QStringLiteral("1"));
    const DeltaRow mudanca{DeltaAction::Update,
                           {{QStringLiteral("ID_Recebimento"), Value(qint64(13))}, {QStringLiteral("ID_Recebimento_Item"), Value(qint64(2))},
                            {QStringLiteral("Nota_Fiscal_Simbolica_Numero"), Value(qint64(504))}},
                           {{QStringLiteral("ID_Recebimento_Item"), Value(qint64(1))}}};
    EXPECT_EQ(aplicar(com126, provider, mudanca), QStringLiteral("A nota fiscal simbólica não muda de item de recebimento."));
}

// The command rows have their own macro further up; this covers only the tests that go through a
// session, each run on both backends.
INSTANTIATE_TEST_SUITE_P(Backends, RecebimentoApply, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

} // namespace
