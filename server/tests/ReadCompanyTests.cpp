// The read-only commands that name a company (or a document of one) read it only for a session
// that reads that company's rows: its own, one its user may enter, or a partner the read rules
// show for the table (docs/rights.md, "Company rows"). On the demo, company 2 names company 1
// in ID_Empresa_51: a session of company 2 reads company 1's invoices and receipts, and a
// session of company 1 reads company 2's third parties, contacts and lots. Company 4 is of
// another group.

#include "server/tests/CompanyFixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

const QString NotRead = QStringLiteral("Empresa não permitida para este usuário.");

// Which other companies the command reads, beside the user's own.
enum Partners {
    None = 0,
    Paired = 1,    // a session of company 1 reads company 2 (whose ID_Empresa_51 is 1)
    Pair = 2,      // a session of company 2 reads company 1 (its own ID_Empresa_51)
    SameGroup = 4, // every company of the session company's group
};

struct ReadCase {
    const char *module;
    // %1 the company named; for a document, %2 its key and %3 the first key column's value.
    const char *request;
    int partners;
    // A document: the demo row copied into each company under a key of its own (the last key
    // column takes a number of the case's plus the company).
    const char *table = nullptr;
    const char *keyColumns = nullptr;
    const char *demoRow = nullptr; // its key columns, in order
};

const ReadCase Cases[] = {
    {"SCQ", "<retornar_arvore_certificados><id_empresa>%1</id_empresa><serie_lote>A</serie_lote><id_lote>1</id_lote></retornar_arvore_certificados>", None},
    {"SCE", "<retornar_rastreamento><id_empresa>%1</id_empresa><serie_lote>A</serie_lote><id_lote>1</id_lote></retornar_rastreamento>", Paired},
    {"Geral", "<retornar_troca><id_empresa>%1</id_empresa><id_terceiro>1</id_terceiro><id_status_troca>1</id_status_troca></retornar_troca>", None},
    {"SVD", "<retornar_arvore_pedidos_vinculados><id_terceiro>1</id_terceiro><id_status_pedido_venda>9</id_status_pedido_venda>"
            "<id_pedido_venda>1</id_pedido_venda><id_empresa>%1</id_empresa></retornar_arvore_pedidos_vinculados>", None},
    {"SPR", "<gerar_etiquetas><id_empresa>%1</id_empresa><serie_lote>A</serie_lote><id_lote>1</id_lote><saldo_lote>1</saldo_lote></gerar_etiquetas>", Paired},
    {"SPR", "<gerar_etiquetas><id_empresa>%1</id_empresa><id_ordem_separacao>1</id_ordem_separacao></gerar_etiquetas>", None},
    {"SCE", "<retornar_resp_mat_sem_certificado><id_empresa>%1</id_empresa></retornar_resp_mat_sem_certificado>", None},
    {"SVD", "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><id_empresa>%1</id_empresa><id_pedido_venda>1</id_pedido_venda>"
            "</verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>", None},
    {"SFA", "<retornar_proximo_numero_de_nota_fiscal><id_empresa>%1</id_empresa></retornar_proximo_numero_de_nota_fiscal>", Pair},
    {"Geral", "<validar_comportamento_entidade><id_empresa>%1</id_empresa><id_entidade>1</id_entidade><id_comportamento>2</id_comportamento>"
              "</validar_comportamento_entidade>", None},
    {"Geral", "<retornar_aliquotas><id_empresa>%1</id_empresa><id_produto>1</id_produto><id_entrada_saida>1</id_entrada_saida></retornar_aliquotas>", None},
    {"Geral", "<retornar_transportadoras><id_empresa>%1</id_empresa></retornar_transportadoras>", None},
    {"Geral", "<retornar_condicao_pagamento><id_empresa>%1</id_empresa></retornar_condicao_pagamento>", None},
    {"SCQ", "<retornar_arvore_de_qualidades><id_empresa>%1</id_empresa><id_grupo_produto>0</id_grupo_produto></retornar_arvore_de_qualidades>", SameGroup},
    {"Geral", "<retornar_centro_custo><id_empresa>%1</id_empresa></retornar_centro_custo>", None},
    {"Geral", "<retornar_despesas><id_empresa>%1</id_empresa></retornar_despesas>", None},
    {"Geral", "<retornar_representante><id_empresa>%1</id_empresa><id_dos_representantes_vinculados_a_entidade_atual></id_dos_representantes_vinculados_a_entidade_atual>"
              "</retornar_representante>", None},
    {"SCE", "<retornar_saldos_em_estoque><id_empresa>%1</id_empresa><filtrar_todas_empresas>0</filtrar_todas_empresas></retornar_saldos_em_estoque>", Paired},
    {"SCE", "<comparar_estoque_atual_com_inventario_manual><id_inventario>1</id_inventario><id_empresa>%1</id_empresa><id_grupo_produto>1</id_grupo_produto>"
            "</comparar_estoque_atual_com_inventario_manual>", None},
    {"SCE", "<comparar_estoque_atual_com_inventario><id_inventario>1</id_inventario><id_empresa>%1</id_empresa></comparar_estoque_atual_com_inventario>", None},
    {"SCE", "<verificar_nota_fiscal_ce_lote><id_terceiro>1</id_terceiro><id_empresa>%1</id_empresa><numero_nota_fiscal>1</numero_nota_fiscal>"
            "<serie_nota_fiscal>1</serie_nota_fiscal></verificar_nota_fiscal_ce_lote>", Paired},
    {"SCE", "<verificar_nota_fiscal_co_recebimento><id_terceiro>1</id_terceiro><id_empresa>%1</id_empresa><numero_nota_fiscal>1</numero_nota_fiscal>"
            "<serie_nota_fiscal>1</serie_nota_fiscal></verificar_nota_fiscal_co_recebimento>", Pair},
    {"SCO", "<retornar_solicitacao_cotacao><id_empresa>%1</id_empresa><id_resp_inclusao>1</id_resp_inclusao></retornar_solicitacao_cotacao>", None},
    {"SCO", "<verificar_requisicoes_pendentes><id_empresa>%1</id_empresa><id_entidade>1</id_entidade></verificar_requisicoes_pendentes>", None},
    {"SVD", "<verificar_contatos_retorno_futuro><id_entidade>1</id_entidade><id_empresa>%1</id_empresa></verificar_contatos_retorno_futuro>", Paired},
    {"SPR", "<retornar_arvore_op_processos><id_empresa>%1</id_empresa><listar_processos_sem_data_de_finalizacao>-1</listar_processos_sem_data_de_finalizacao>"
            "</retornar_arvore_op_processos>", None},
    {"SVD", "<retornar_itens_pv_ordem_separacao><id_empresa>%1</id_empresa><id_pedido>1</id_pedido></retornar_itens_pv_ordem_separacao>", None},
    {"SFA", "<retornar_vencimentos><id_empresa>%1</id_empresa><id_terceiro>1</id_terceiro><id_serie_fiscal>1</id_serie_fiscal><id_nota_fiscal>1</id_nota_fiscal>"
            "</retornar_vencimentos>", Pair},
    {"SVD", "<verificar_existencia_ft_cliente><id_terceiro>1</id_terceiro><id_empresa>%1</id_empresa></verificar_existencia_ft_cliente>", None},
    {"SVD", "<verificar_existencia_ft_cliente_produto><id_terceiro>1</id_terceiro><id_empresa>%1</id_empresa><id_produto>1</id_produto>"
            "<codigo_material_cliente>X</codigo_material_cliente></verificar_existencia_ft_cliente_produto>", None},
    // Documents named by their key: the document's company decides.
    {"SVD", "<retornar_pedidos_vinculados><id_pedido_venda>%2</id_pedido_venda></retornar_pedidos_vinculados>", None, "VD_Pedido",
     "ID_Pedido_Venda", "SELECT MIN(ID_Pedido_Venda) FROM VD_Pedido WHERE ID_Empresa = 1"},
    {"SCT", "<retornar_cu_vd_pedido><id_pedido_venda>%2</id_pedido_venda></retornar_cu_vd_pedido>", None, "VD_Pedido", "ID_Pedido_Venda",
     "SELECT MIN(ID_Pedido_Venda) FROM VD_Pedido WHERE ID_Empresa = 1"},
    {"SFA", "<calcular_fa_nota_fiscal_custo_frete><id_serie>%3</id_serie><id_nota_fiscal>%2</id_nota_fiscal></calcular_fa_nota_fiscal_custo_frete>", Pair,
     "FA_Nota_Fiscal", "ID_Serie,ID_Nota_Fiscal",
     "SELECT ID_Serie, ID_Nota_Fiscal FROM FA_Nota_Fiscal WHERE ID_Empresa = 1 ORDER BY ID_Serie, ID_Nota_Fiscal LIMIT 1"},
    {"SFA", "<retornar_romaneiro_de_retorno_de_mercadoria><id_serie>%3</id_serie><id_nota_fiscal>%2</id_nota_fiscal></retornar_romaneiro_de_retorno_de_mercadoria>",
     Pair, "FA_Nota_Fiscal", "ID_Serie,ID_Nota_Fiscal",
     "SELECT ID_Serie, ID_Nota_Fiscal FROM FA_Nota_Fiscal WHERE ID_Empresa = 1 ORDER BY ID_Serie, ID_Nota_Fiscal LIMIT 1"},
    {"SCO", "<calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido><id_recebimento>%2</id_recebimento>"
            "</calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido>", Pair, "CO_Recebimento", "ID_Recebimento",
     "SELECT MIN(ID_Recebimento) FROM CO_Recebimento WHERE ID_Empresa = 1"},
    {"SPR", "<gerar_etiquetas><id_empresa>1</id_empresa><id_terceiro_enderecamento>%2</id_terceiro_enderecamento></gerar_etiquetas>", Paired,
     "PG_Terceiro", "ID_Terceiro", "SELECT MIN(ID_Terceiro) FROM PG_Terceiro WHERE ID_Empresa = 1"},
};

class ReadCompanyTest : public CompanyFixture {
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().execute(QStringLiteral("INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (2, 'Outro Grupo')"));
        db().execute(QStringLiteral("INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, "
                                    "ID_Empresa_Grupo) VALUES (4, 'Outra Empresa Ltda', 'Outra', 'S', 2)"));
    }

    // The demo row copied into company `empresa`; answers its key values.
    std::vector<Value> copyInto(const ReadCase &c, qint64 empresa, qint64 base)
    {
        const QStringList keys = QString::fromLatin1(c.keyColumns).split(QLatin1Char(','));
        const OpenResult demo = db().query(QString::fromLatin1(c.demoRow));
        EXPECT_FALSE(demo.rows.empty() || demo.rows[0][0].isNull()) << c.demoRow;
        if (demo.rows.empty() || demo.rows[0][0].isNull())
            return {};
        QStringList where;
        for (const QString &k : keys)
            where << k + QStringLiteral(" = ?");
        const OpenResult row = db().query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(QString::fromLatin1(c.table), where.join(QStringLiteral(" AND "))),
                                          {}, demo.rows[0]);
        std::vector<Value> key = demo.rows[0];
        key.back() = Value(base + empresa);
        QStringList columns;
        std::vector<Value> values;
        for (size_t i = 0; i < row.fields.size(); ++i) {
            const QString &name = row.fields[i].name;
            columns << name;
            if (name.compare(QLatin1String("ID_Empresa"), Qt::CaseInsensitive) == 0)
                values.push_back(Value(empresa));
            else if (name.compare(keys.back(), Qt::CaseInsensitive) == 0)
                values.push_back(key.back());
            else
                values.push_back(row.rows[0][i]);
        }
        db().insertReturning(db().tableName(QString::fromLatin1(c.table)), columns, values);
        return key;
    }
};

} // namespace

// Each command as a user of company 1, of company 2, and of company 2 who may enter company 3
// too: his own company and one he may enter are read; company 4 (and, for a user of company 1
// or 2, company 3) is refused with the company's text; a partner company only where the
// table's read rule shows it.
TEST_P(ReadCompanyTest, EveryReadOfACompany_IsOfOneTheSessionReads)
{
    const QString u1 = user(9301, QStringLiteral("leitor1"), 1);
    const QString u2 = user(9302, QStringLiteral("leitor2"), 2);
    const QString u23 = user(9303, QStringLiteral("leitor23"), 2);
    grant(9303, 3);
    qint64 base = 880000;
    for (const ReadCase &c : Cases) {
        base += 10;
        const QString request = QString::fromUtf8(c.request);
        const QString name = request.mid(1, request.indexOf(QLatin1Char('>')) - 1);
        SCOPED_TRACE(request.toStdString());
        std::map<qint64, std::vector<Value>> documents;
        if (c.table)
            for (const qint64 empresa : {1, 2, 3, 4})
                documents[empresa] = copyInto(c, empresa, base);
        const auto send = [&](const QString &credential, qint64 empresa) {
            QString text = request;
            text.replace(QStringLiteral("%1"), QString::number(empresa));
            if (c.table && !documents[empresa].empty()) {
                text.replace(QStringLiteral("%2"), documents[empresa].back().toString());
                text.replace(QStringLiteral("%3"), documents[empresa].front().toString());
            }
            return command(credential, QString::fromLatin1(c.module), text);
        };
        const QString refused = rejection(name, NotRead);
        const auto accepted = [&](const QString &reply) { return !reply.contains(NotRead) && !reply.startsWith(QLatin1String("(recusado)")); };
        // His own company, one he may enter.
        EXPECT_TRUE(accepted(send(u1, 1))) << send(u1, 1).toStdString();
        EXPECT_TRUE(accepted(send(u2, 2))) << send(u2, 2).toStdString();
        EXPECT_TRUE(accepted(send(u23, 3))) << send(u23, 3).toStdString();
        // Another group's company, and one of his group he may not enter.
        EXPECT_EQ(send(u1, 4), refused);
        EXPECT_EQ(send(u23, 4), refused);
        if (c.partners & SameGroup) {
            EXPECT_TRUE(accepted(send(u2, 3))) << send(u2, 3).toStdString();
        } else {
            EXPECT_EQ(send(u1, 3), refused);
            EXPECT_EQ(send(u2, 3), refused);
        }
        // The partners.
        const bool paired = c.partners & (Paired | SameGroup), pair = c.partners & (Pair | SameGroup);
        if (paired)
            EXPECT_TRUE(accepted(send(u1, 2))) << send(u1, 2).toStdString();
        else
            EXPECT_EQ(send(u1, 2), refused);
        if (pair)
            EXPECT_TRUE(accepted(send(u2, 1))) << send(u2, 1).toStdString();
        else
            EXPECT_EQ(send(u2, 1), refused);
    }
}

// "All companies" of the stock balances are those the session reads: a user of company 2 sees
// his own company's balances only, one who may enter the head office too sees its balances also.
TEST_P(ReadCompanyTest, TheBalancesOfAllCompanies_AreOfThoseTheSessionReads)
{
    const QString u2 = user(9302, QStringLiteral("leitor2"), 2);
    const QString u21 = user(9304, QStringLiteral("leitor21"), 2);
    grant(9304, 1);
    const QString request = QStringLiteral("<retornar_saldos_em_estoque><id_empresa>2</id_empresa><filtrar_todas_empresas>%1</filtrar_todas_empresas>"
                                           "</retornar_saldos_em_estoque>");
    for (const qint64 empresa : {1, 2})
        ASSERT_GT(db().query(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Saldo WHERE ID_Empresa = ? AND Saldo_Atual_Lote > 0"), {}, {Value(empresa)})
                      .rows[0][0]
                      .toInt(),
                  0);
    const QString own = command(u2, QStringLiteral("SCE"), request.arg(0));
    ASSERT_TRUE(own.contains(QLatin1String("<almoxarifado>"))) << own.toStdString();
    EXPECT_EQ(command(u2, QStringLiteral("SCE"), request.arg(-1)), own);
    EXPECT_EQ(command(u21, QStringLiteral("SCE"), request.arg(0)), own);
    const QString both = command(u21, QStringLiteral("SCE"), request.arg(-1));
    EXPECT_NE(both, own);
    EXPECT_GT(both.count(QLatin1String("<lote>")), own.count(QLatin1String("<lote>"))) << both.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, ReadCompanyTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);
