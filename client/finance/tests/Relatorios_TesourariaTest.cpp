// The treasury's reports. The funding-request items paid in a period (approved requests, valid
// items, finalised movements that were not cancelled, the company or its group, the
// descriptions), its refusals and its pages. The titles paid after their due date: the first
// payment movement decides, what was paid and the monthly rate (none when the value or the days
// are zero), the species, dates, companies and third parties (every row of one CNPJ), the
// behaviours that close a side, the refusals and the pages with their sums.

#include "client/finance/UfrmFI_Listagem_de_Solicitacao_de_Verba.h"
#include "client/finance/UfrmFI_Pagtos_Rectos_Apos_Vencimento.h"
#include "client/finance/UrptFI_Pagtos_Rectos_Apos_Vencimento.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "client/tax/tests/Linhas_Select.h"
#include "tests/support/SchemaDatabases.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/ReportPreview.h"
#include "platform/format/Format.h"
#include "platform/widgets/DBDateEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 share a group, 3 does not. Request 5 (company 1, approved): item 1 paid by
// movement 90 in March, item 2 cancelled, item 3 paid by movement 91 (cancelled later), item 4
// paid in April, item 5 in the open movement 93. Request 6 (company 2) item 1 paid by 94 in
// March; request 7 is not approved; request 8 belongs to company 3.
const char *const kSolicitacoes = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Um'), (2, 'Grupo Dois');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES
  (1, ' Matriz ', 'Matriz Indústria Ltda', 1), (2, 'Filial Sul', 'Filial Sul Ltda', 1), (3, 'Outra', 'Outra Ltda', 2);
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil) VALUES
  (1, '1.1.01', 'Caixa Geral'), (2, '1.1.01', 'Caixa da Filial'), (3, '1.1.01', 'Caixa Outra');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Contabil) VALUES
  (1, 4, 'Caixa', '1.1.01'), (2, 4, 'Caixa Sul', '1.1.01'), (3, 4, 'Caixa Outra', '1.1.01');
INSERT INTO FI_Status_Solicitacao_Verba_Item (ID_Status_Sol_Verba_Item, Descr_Status_Sol_Verba_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, Data_Previsao, Descr_Geral_SV) VALUES
  (5, 1, 5, '2024-03-01', 'Viagem São Paulo'), (6, 2, 5, '2024-03-01', 'Manutenção'), (7, 1, 3, '2024-03-01', 'Não aprovada'),
  (8, 3, 5, '2024-03-01', 'Outro grupo');
INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item, ID_Conta, Valor_Pago,
  ID_Status_Sol_Verba_Item) VALUES
  (1, 5, 1, 'Passagens', 4, 300.25, 1), (1, 5, 2, 'Hotel', 4, 150, 2), (1, 5, 3, 'Táxi', 4, 80, 1), (1, 5, 4, 'Refeições', 4, 60, 1),
  (1, 5, 5, 'Pedágio', 4, 20, 1), (2, 6, 1, 'Peças', 4, 1500, 1), (1, 7, 1, 'Brindes', 4, 90, 1), (3, 8, 1, 'Fretes', 4, 70, 1);
INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento) VALUES (1, 'Aberto'), (2, 'Finalizado');
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (6, 'Tesouraria');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Resu_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES
  (17, 'Verba', 'Solicitações de Verba Pagas');
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, Data_do_Movimento, ID_Movimento_Cancelamento) VALUES
  (90, 1, 6, 2, '2024-03-10', NULL), (91, 1, 6, 2, '2024-03-11', 95), (92, 1, 6, 2, '2024-04-02', NULL), (93, 1, 6, 1, '2024-03-12', NULL),
  (94, 2, 6, 2, '2024-03-05', NULL), (96, 3, 6, 2, '2024-03-06', NULL);
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito) VALUES
  (90, 1, 17, 1, 4, 0, 390.25), (91, 1, 17, 1, 4, 0, 80), (92, 1, 17, 1, 4, 0, 60), (93, 1, 17, 1, 4, 0, 20), (94, 1, 17, 2, 4, 0, 1500),
  (96, 1, 17, 3, 4, 0, 70);
INSERT INTO FI_Movimento_Item_SV (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, SV_Valor_Pago) VALUES
  (90, 1, 5, 300.25), (90, 1, 7, 90), (91, 1, 5, 80), (92, 1, 5, 60), (93, 1, 5, 20), (94, 1, 6, 1500), (96, 1, 8, 70);
INSERT INTO FI_Movimento_Item_SV_Item (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, SV_Item_Valor_Pago) VALUES
  (90, 1, 5, 1, 300.25), (90, 1, 5, 2, 150), (90, 1, 7, 1, 90), (91, 1, 5, 3, 80), (92, 1, 5, 4, 60), (93, 1, 5, 5, 20), (94, 1, 6, 1, 1500),
  (96, 1, 8, 1, 70);
)";

class Solicitacoes_Liquidadas : public RegistroTeste {
protected:
    Solicitacoes_Liquidadas() : RegistroTeste(QString::fromUtf8(kSolicitacoes))
    {
        session.server.grant({QStringLiteral("FI_Relatorio_Solicitacao_Verba_Liquidadas")}, {});
        session.server.allowCompanies({2, 3});
    }

    // "request/item" of each listed row, in order.
    static QStringList itens(vx::ClientDataSet &ds)
    {
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QStringLiteral("ID_Solicitacao_Verba"))->asString() + QLatin1Char('/') +
                       ds.fieldByName(QStringLiteral("ID_Solicitacao_Verba_Item"))->asString();
        return out;
    }

    // Prints with the window's choices; the listed rows, or none when the preview did not open.
    QStringList imprimir(TfrmFI_Listagem_de_Solicitacao_de_Verba &w, QStringList *paginas = nullptr)
    {
        QStringList linhas;
        Modals modals;
        modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
            linhas = itens(w.cdsFI_Solicitacao_Verba);
            if (paginas)
                *paginas = Textos_das_Paginas(p.model());
            reject(p);
        });
        click(w.btnImprimir);
        modals.verify();
        return linhas;
    }
};

TEST_F(Solicitacoes_Liquidadas, BothPaymentDatesAreRequired_NothingFoundIsSaid)
{
    auto w = abrir<TfrmFI_Listagem_de_Solicitacao_de_Verba>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Relatório de Solicitação de Verba Liquidadas"));
    EXPECT_FALSE(w->cbTodas_as_Filiais->isChecked());
    w->edtData_Pagamento_Inicial->setDate(QDate(2024, 3, 1));
    messages.expect(Information, QStringLiteral("Obrigatório informar todos os parâmetros para o Relatório"));
    click(w->btnImprimir);
    messages.verify();
    w->edtData_Pagamento_Inicial->clearDate();
    w->edtData_Pagamento_Final->setDate(QDate(2024, 3, 31));
    messages.expect(Information, QStringLiteral("Obrigatório informar todos os parâmetros para o Relatório"));
    click(w->btnImprimir);
    messages.verify();
    // Nothing paid in February; a quote in a description is only text.
    w->edtData_Pagamento_Inicial->setDate(QDate(2024, 2, 1));
    w->edtData_Pagamento_Final->setDate(QDate(2024, 2, 29));
    messages.expect(Information, QStringLiteral("Não Existem Solicitações de Verba Liquidadas a serem impressas com os parâmetros informados"));
    click(w->btnImprimir);
    messages.verify();
    w->edtData_Pagamento_Inicial->setDate(QDate(2024, 3, 1));
    w->edtData_Pagamento_Final->setDate(QDate(2024, 3, 31));
    w->edtDescricao_Item->setText(QStringLiteral("x' or '1'='1"));
    messages.expect(Information, QStringLiteral("Não Existem Solicitações de Verba Liquidadas a serem impressas com os parâmetros informados"));
    click(w->btnImprimir);
    messages.verify();
}

TEST_F(Solicitacoes_Liquidadas, PaidItemsOfTheCompanyOrItsGroup_CancelledAndOpenMovementsLeftOut)
{
    auto w = abrir<TfrmFI_Listagem_de_Solicitacao_de_Verba>();
    w->edtData_Pagamento_Inicial->setDate(QDate(2024, 3, 1));
    w->edtData_Pagamento_Final->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(imprimir(*w), QStringList{QStringLiteral("5/1")});
    w->cbTodas_as_Filiais->setChecked(true);
    EXPECT_EQ(imprimir(*w), (QStringList{QStringLiteral("5/1"), QStringLiteral("6/1")}));
    w->edtData_Pagamento_Final->setDate(QDate(2024, 4, 30));
    EXPECT_EQ(imprimir(*w), (QStringList{QStringLiteral("5/1"), QStringLiteral("5/4"), QStringLiteral("6/1")}));
    w->edtDescricao_Geral->setText(QStringLiteral("  Viagem "));
    EXPECT_EQ(imprimir(*w), (QStringList{QStringLiteral("5/1"), QStringLiteral("5/4")}));
    w->edtDescricao_Item->setText(QStringLiteral("feiç"));
    EXPECT_EQ(imprimir(*w), QStringList{QStringLiteral("5/4")});
}

TEST_F(Solicitacoes_Liquidadas, TheSelectGivesTheSameRowsOnEachBackend)
{
    const QString sql = Sentenca_Solicitacoes_Liquidadas(QDate(2024, 3, 1), QDate(2024, 4, 30), true, QStringLiteral("o"), QString());
    onEachBackend([&](vx::server::ServerCore &core) {
        core.database().script(QString::fromUtf8(kSolicitacoes));
        EXPECT_EQ(Linhas_do_Select(core, sql, {"ID_Solicitacao_Verba", "ID_Solicitacao_Verba_Item", "Descricao_Conta_Contabil"}),
                  (QStringList{QStringLiteral("5|1|Caixa Geral"), QStringLiteral("5|4|Caixa Geral"), QStringLiteral("6|1|Caixa da Filial")}));
    });
}

TEST_F(Solicitacoes_Liquidadas, ThePagesShowThePeriodTheCompaniesTheLinesAndWhoPrinted)
{
    auto w = abrir<TfrmFI_Listagem_de_Solicitacao_de_Verba>();
    w->edtData_Pagamento_Inicial->setDate(QDate(2024, 3, 1));
    w->edtData_Pagamento_Final->setDate(QDate(2024, 3, 31));
    w->cbTodas_as_Filiais->setChecked(true);
    QStringList t;
    imprimir(*w, &t);
    const QString todos = t.join(QLatin1Char('|'));
    for (const char *esperado : {"Relatório de Solicitações de Verba Liquidadas", "Período : 01/03/2024 à 31/03/2024", "Matriz", "Filial Sul",
                                 "Viagem São Paulo", "Passagens", "10/03/2024", "Caixa", "1.1.01", "Caixa Geral", "300,25", "1.500,00",
                                 "Caixa da Filial", "Impresso por : Usuário de Teste"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << " in " << todos.toStdString();
    EXPECT_FALSE(todos.contains(QStringLiteral("Táxi")));
    EXPECT_LT(t.indexOf(QStringLiteral("Matriz")), t.indexOf(QStringLiteral("Filial Sul")));
}

// Title 60 (1.000,00, due 01/03) paid on 16/03 by movement 80: the value and interest on line 1,
// the fine on line 2. 61 paid on its due date; 62 (payable, species 5) three days late without
// charges; 63 (company 2) paid later on its due day; 64 of value 0 with interest; 65 still open;
// 66 in an open movement; 67 of company 3; 68 a credit notice (species 4). Title 60 was included by
// movement 79 (type 1) before: an inclusion is no payment. Third parties 7 and 8 share one CNPJ.
const char *const kTitulos = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Um'), (2, 'Grupo Dois');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES
  (1, 'Matriz', 'Matriz Indústria Ltda', 1), (2, 'Filial Sul', 'Filial Sul Ltda', 1), (3, 'Outra', 'Outra Ltda', 2);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF) VALUES
  (7, 1, 'Forjaria Alfa Ltda', 'Forjaria', '11222333000181'), (8, 1, 'Forjaria Alfa (cobrança)', 'Forjaria C', '11222333000181'),
  (9, 1, 'Beta Comércio Ltda', 'Beta', '99888777000166');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas'), (4, 'Avisos de Crédito'), (5, 'Títulos a Pagar');
INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento) VALUES (1, 'Aberto'), (2, 'Finalizado');
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (1, 'Inclusão'), (6, 'Tesouraria');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Resu_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES
  (2, 'Inclusão', 'Inclusão de Títulos'), (4, 'Baixa', 'Baixa de Títulos');
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo, Data_Emissao, Data_Vencimento,
  ID_Status_Titulo, Titulo_Valor, Juros_Valor, Multa_Valor) VALUES
  (60, 1, 1, 7, '00000100', '01', '2024-02-01 00:00:00', '2024-03-01 00:00:00', 3, 1000, 20, 10),
  (61, 1, 1, 9, '00000101', '01', '2024-02-01 00:00:00', '2024-03-10 00:00:00', 3, 500, 0, 0),
  (62, 1, 5, 8, '00000102', '02', '2024-02-10 00:00:00', '2024-03-05 00:00:00', 3, 300, 0, 0),
  (63, 2, 1, 9, '00000103', '01', '2024-02-01 00:00:00', '2024-03-12 00:00:00', 3, 200, 5, 0),
  (64, 1, 1, 9, '00000104', '01', '2024-02-01 00:00:00', '2024-03-10 00:00:00', 3, 0, 2, 0),
  (65, 1, 1, 7, '00000105', '01', '2024-02-01 00:00:00', '2024-03-01 00:00:00', 1, 100, 0, 0),
  (66, 1, 1, 7, '00000106', '01', '2024-02-01 00:00:00', '2024-03-01 00:00:00', 3, 100, 0, 0),
  (67, 3, 1, 7, '00000107', '01', '2024-02-01 00:00:00', '2024-03-01 00:00:00', 3, 100, 0, 0),
  (68, 1, 4, 7, '00000108', '01', '2024-03-01 00:00:00', '2024-03-11 00:00:00', 3, 50, 0, 0);
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, Data_do_Movimento) VALUES
  (79, 1, 1, 2, '2024-02-01'), (80, 1, 6, 2, '2024-03-16'), (81, 1, 6, 2, '2024-03-10'), (82, 1, 6, 2, '2024-03-08'), (83, 2, 6, 2, '2024-03-12 15:00:00'),
  (84, 1, 6, 2, '2024-03-20'), (85, 1, 6, 1, '2024-03-20'), (86, 3, 6, 2, '2024-03-20'), (87, 1, 6, 2, '2024-03-21');
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito) VALUES
  (79, 1, 2, 1, 1, 1000, 0), (80, 1, 4, 1, 1, 1020, 0), (80, 2, 4, 1, 1, 10, 0), (81, 1, 4, 1, 1, 500, 0), (82, 1, 4, 1, 1, 0, 300), (83, 1, 4, 2, 1, 205, 0),
  (84, 1, 4, 1, 1, 2, 0), (85, 1, 4, 1, 1, 100, 0), (85, 2, 4, 1, 1, 100, 0), (86, 1, 4, 3, 1, 100, 0), (87, 1, 4, 1, 1, 50, 0);
INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago) VALUES
  (79, 1, 60, 1000, 7, 0), (80, 1, 60, 1000, 20, 0), (80, 2, 60, 0, 0, 10), (81, 1, 61, 500, 0, 0), (82, 1, 62, 300, 0, 0), (83, 1, 63, 200, 5, 0),
  (84, 1, 64, 0, 2, 0), (85, 1, 65, 100, 0, 0), (85, 2, 66, 100, 0, 0), (86, 1, 67, 100, 0, 0), (87, 1, 68, 50, 0, 0);
)";

class Pagamentos_Apos_Vencimento : public RegistroTeste {
protected:
    Pagamentos_Apos_Vencimento() : RegistroTeste(QString::fromUtf8(kTitulos))
    {
        session.server.grant({QStringLiteral("Pagto_Recto_Apos_Vencimento")}, {});
        session.server.allowCompanies({2, 3});
    }

    // The window with only the March payment dates.
    std::unique_ptr<TfrmFI_Pagtos_Rectos_Apos_Vencimento> janela()
    {
        auto w = abrir<TfrmFI_Pagtos_Rectos_Apos_Vencimento>();
        w->edtPagamento_Inicial->setDate(QDate(2024, 3, 1));
        w->edtPagamento_Final->setDate(QDate(2024, 3, 31));
        return w;
    }

    // "title|days|rate as printed" of each row the window's choices select.
    static QStringList titulos(const TfrmFI_Pagtos_Rectos_Apos_Vencimento &w)
    {
        TrptFI_Pagtos_Rectos_Apos_Vencimento r;
        w.Montar_Condicoes(r);
        r.Buscar_Dados_Para_o_Relatorio();
        vx::ClientDataSet &ds = r.cdsTitulos_Pagos_Recebidos_Posterior_Vencimento;
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next()) {
            const vx::Field *percentual = ds.fieldByName(QStringLiteral("Percentual"));
            out << ds.fieldByName(QStringLiteral("ID_Titulo"))->asString() + QLatin1Char('|') + ds.fieldByName(QStringLiteral("Dias_em_Atraso"))->asString() +
                       QLatin1Char('|') + (percentual->isNull() ? QString() : vx::formatFloat(QStringLiteral("0.00%"), percentual->asDecimal()));
        }
        return out;
    }
};

TEST_F(Pagamentos_Apos_Vencimento, TheFirstPaymentDecides_TheRateIsMonthly_NoRateWithoutValueDaysOrCharges)
{
    auto w = janela();
    // 60: 30,00 of charges on 1.000,00 over 15 days = 6% a month; 64 has no value, 63 no whole day.
    EXPECT_EQ(titulos(*w), (QStringList{QStringLiteral("64|10|"), QStringLiteral("62|3|"), QStringLiteral("60|15|6,00%"), QStringLiteral("68|10|"),
                                        QStringLiteral("63|0|")}));
    TrptFI_Pagtos_Rectos_Apos_Vencimento r;
    w->Montar_Condicoes(r);
    r.Buscar_Dados_Para_o_Relatorio();
    vx::ClientDataSet &ds = r.cdsTitulos_Pagos_Recebidos_Posterior_Vencimento;
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_Titulo"), vx::Value(60)));
    const auto texto = [&](const char *campo) { return ds.fieldByName(QString::fromLatin1(campo))->asString(); };
    EXPECT_EQ(texto("Numero_Titulo"), QStringLiteral("00000100/01"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Data_Pagamento"))->asDate(), QDate(2024, 3, 16));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Titulo_Valor_Pago"))->asDecimal(), vx::Decimal::fromString(QStringLiteral("1000")));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Juros_Valor_Pago"))->asDecimal(), vx::Decimal::fromString(QStringLiteral("20")));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Multa_Valor_Pago"))->asDecimal(), vx::Decimal::fromString(QStringLiteral("10")));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Percentual"))->asDecimal(), vx::Decimal::fromString(QStringLiteral("6")));
    EXPECT_EQ(texto("Razao_Social_Empresa"), QStringLiteral("Matriz Indústria Ltda"));
    EXPECT_EQ(texto("Descr_Especie_Titulo"), QStringLiteral("Duplicatas"));
}

// The rate's exact division, the whole days and the zero guard as each backend runs them (63 paid a
// day late here: a date column keeps no time of day on PostgreSQL).
TEST_F(Pagamentos_Apos_Vencimento, TheSelectGivesTheSameRowsOnEachBackend)
{
    auto w = janela();
    TrptFI_Pagtos_Rectos_Apos_Vencimento r;
    w->Montar_Condicoes(r);
    const QString sql = r.Sentenca();
    onEachBackend([&](vx::server::ServerCore &core) {
        core.database().script(QString::fromUtf8(kTitulos) +
                               QStringLiteral("UPDATE FI_Movimento SET Data_do_Movimento = '2024-03-13' WHERE ID_Movimento = 83;"));
        const auto linhas = core.select(sql);
        QStringList out;
        for (const auto &row : linhas.rows) {
            const vx::Value &p = row[Indice_Coluna(linhas, QStringLiteral("Percentual"))];
            out << row[Indice_Coluna(linhas, QStringLiteral("ID_Titulo"))].toString() + QLatin1Char('|') +
                       row[Indice_Coluna(linhas, QStringLiteral("Dias_em_Atraso"))].toString() + QLatin1Char('|') +
                       (p.isNull() ? QString() : vx::formatFloat(QStringLiteral("0.0000"), vx::Decimal::fromString(p.toString())));
        }
        EXPECT_EQ(out, (QStringList{QStringLiteral("64|10|"), QStringLiteral("62|3|"), QStringLiteral("60|15|6,0000"), QStringLiteral("68|10|"),
                                    QStringLiteral("63|1|75,0000")}));
    });
}

TEST_F(Pagamentos_Apos_Vencimento, CompaniesSpeciesDatesAndEveryRowOfTheThirdPartysCnpj)
{
    auto w = janela();
    w->cbTodas_as_Filiais->setChecked(false);
    EXPECT_EQ(titulos(*w), (QStringList{QStringLiteral("64|10|"), QStringLiteral("62|3|"), QStringLiteral("60|15|6,00%"), QStringLiteral("68|10|")}));
    // Receivable titles and the debit notices only: the payable 62 and the credit notice 68 go.
    for (QCheckBox *cb : {w->cbCheques_a_Receber, w->cbDUT_a_Receber, w->cbTitulos_a_Pagar, w->cbCheques_a_Pagar, w->cbAviso_Credito_Contas_Pagar})
        cb->setChecked(false);
    EXPECT_EQ(titulos(*w), (QStringList{QStringLiteral("64|10|"), QStringLiteral("60|15|6,00%")}));
    for (QCheckBox *cb : {w->cbTitulos_a_Pagar, w->cbAviso_Credito_Contas_Pagar})
        cb->setChecked(true);
    // Emission in March leaves the credit notice only; due dates from the 5th leave 62, 64, 68.
    w->edtEmissao_Inicial->setDate(QDate(2024, 3, 1));
    w->edtEmissao_Final->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(titulos(*w), QStringList{QStringLiteral("68|10|")});
    w->edtEmissao_Inicial->clearDate();
    w->edtVencimento_Inicial->setDate(QDate(2024, 3, 5));
    w->edtVencimento_Final->setDate(QDate(2024, 3, 10));
    EXPECT_EQ(titulos(*w), (QStringList{QStringLiteral("64|10|"), QStringLiteral("62|3|")}));
    w->edtVencimento_Inicial->clearDate();

    // 7 and 8 share a CNPJ: choosing 7 lists 8's title too; closing the search without a choice clears it.
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    Modals modals;
    modals.expect(QStringLiteral("TfrmProcura_Terceiro_Grid"), [](QWidget &j) {
        j.setProperty("ID_Terceiro_Selecionado", 7);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Forjaria Alfa Ltda"));
    });
    click(w->btnTerceiro);
    modals.verify();
    EXPECT_EQ(w->edtTerceiro->text(), QStringLiteral("Forjaria Alfa Ltda"));
    EXPECT_EQ(w->ID_Terceiro_Procura, 7);
    EXPECT_EQ(w->ID_Terceiro_Selecionado, QStringLiteral("7,8"));
    EXPECT_EQ(titulos(*w), (QStringList{QStringLiteral("62|3|"), QStringLiteral("60|15|6,00%"), QStringLiteral("68|10|")}));
    modals.expect(QStringLiteral("TfrmProcura_Terceiro_Grid"), [](QWidget &) {});
    click(w->btnTerceiro);
    modals.verify();
    EXPECT_EQ(w->ID_Terceiro_Procura, 0);
    EXPECT_TRUE(w->edtTerceiro->text().isEmpty());
    EXPECT_TRUE(w->ID_Terceiro_Selecionado.isEmpty());
}

TEST_F(Pagamentos_Apos_Vencimento, Refusals_NothingToPrint_AndThePagesWithTheirSums)
{
    auto w = abrir<TfrmFI_Pagtos_Rectos_Apos_Vencimento>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Relatório de Pagamentos Recebimentos Efetudos após Vencimento"));
    EXPECT_TRUE(w->cbTodas_as_Filiais->isChecked());
    w->edtPagamento_Inicial->setDate(QDate(2024, 3, 1)); // one end only is no range
    messages.expect(Information, QStringLiteral("Necessário Informar um Intervalo de Datas Válido"));
    click(w->btnImprimir);
    messages.verify();
    w->edtPagamento_Final->setDate(QDate(2024, 3, 31));
    for (QCheckBox *cb : w->findChildren<QCheckBox *>())
        if (cb != w->cbTodas_as_Filiais)
            cb->setChecked(false);
    messages.expect(Information, QStringLiteral("Necessário Selecionar a Espécie do Título"));
    click(w->btnImprimir);
    messages.verify();
    w->cbCheques_a_Receber->setChecked(true);
    messages.expect(Information, QStringLiteral("Não existem informações a serem impressas"));
    click(w->btnImprimir);
    messages.verify();
    for (QCheckBox *cb : w->findChildren<QCheckBox *>())
        cb->setChecked(true);
    QStringList t;
    Modals modals;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        t = Textos_das_Paginas(p.model());
        EXPECT_EQ(p.model().pageCount(), 2); // a page per company
        reject(p);
    });
    click(w->btnImprimir);
    modals.verify();
    const QString todos = t.join(QLatin1Char('|'));
    for (const char *esperado : {"Relatório de Pagamentos/Recebimentos Efetuados Posterior ao Vencimento", "Matriz Indústria Ltda", "Filial Sul Ltda",
                                 "% Mensal", "D.A.", "00000100/01", "16/03/2024", "1.000,00", "6,00%", "Forjaria Alfa Ltda", "Total por Empresa:",
                                 "1.350,00", "Total Geral:", "1.550,00", "27,00", "Página:"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << " in " << todos.toStdString();
    EXPECT_FALSE(todos.contains(QStringLiteral("00000101/01"))); // paid on its due date
}

TEST_F(Pagamentos_Apos_Vencimento, AUserKeptFromTheReceivablesOrThePayablesFindsThatSideClosed)
{
    session.server.grant({QStringLiteral("Pagto_Recto_Apos_Vencimento")}, {92});
    auto w = abrir<TfrmFI_Pagtos_Rectos_Apos_Vencimento>();
    EXPECT_FALSE(w->gbContas_a_Receber->isEnabled());
    for (QCheckBox *cb : {w->cbTitulos_a_Receber, w->cbCheques_a_Receber, w->cbDUT_a_Receber})
        EXPECT_FALSE(cb->isChecked()) << cb->objectName().toStdString();
    EXPECT_TRUE(w->gbContas_a_Pagar->isEnabled());
    for (QCheckBox *cb : {w->cbTitulos_a_Pagar, w->cbCheques_a_Pagar, w->cbAviso_Debito_Contas_Receber, w->cbAviso_Credito_Contas_Pagar})
        EXPECT_TRUE(cb->isChecked()) << cb->objectName().toStdString();
}

TEST_F(Pagamentos_Apos_Vencimento, AUserKeptFromThePayablesOnly)
{
    session.server.grant({QStringLiteral("Pagto_Recto_Apos_Vencimento")}, {93});
    auto w = abrir<TfrmFI_Pagtos_Rectos_Apos_Vencimento>();
    EXPECT_TRUE(w->gbContas_a_Receber->isEnabled());
    EXPECT_TRUE(w->cbTitulos_a_Receber->isChecked());
    EXPECT_FALSE(w->gbContas_a_Pagar->isEnabled());
    EXPECT_FALSE(w->cbTitulos_a_Pagar->isChecked());
    EXPECT_FALSE(w->cbCheques_a_Pagar->isChecked());
    EXPECT_TRUE(w->cbAviso_Credito_Contas_Pagar->isChecked());
}

} // namespace

namespace {

// The demo's September: Ferragens Delta's two registrations paid late, the title paid on its due
// date left out; the gloves paid by a cancelled movement left out of the paid requests.
TEST(Relatorios_Tesouraria_Demo, LatePaymentsAndPaidRequestsOfSeptember)
{
    ClientSession session;
    session.loadDemo();
    Messages messages;
    QStringList t;
    Modals modals;
    const auto guardar = [&](vx::report::ReportPreview &p) {
        t = Textos_das_Paginas(p.model());
        reject(p);
    };
    {
        TfrmFI_Pagtos_Rectos_Apos_Vencimento w(&session.main());
        showWindow(&w);
        w.edtPagamento_Inicial->setDate(QDate(2026, 9, 1));
        w.edtPagamento_Final->setDate(QDate(2026, 9, 30));
        modals.expect<vx::report::ReportPreview>("ReportPreview", guardar);
        click(w.btnImprimir);
        modals.verify();
        for (const char *esperado : {"00007701/01", "00007702/01", "6,00%", "2,73%", "Ferragens Delta Ltda", "Ferragens Delta Ltda (Sul)"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
        EXPECT_FALSE(t.contains(QStringLiteral("00007703/01")));
    }
    {
        TfrmFI_Listagem_de_Solicitacao_de_Verba w(&session.main());
        showWindow(&w);
        w.edtData_Pagamento_Inicial->setDate(QDate(2026, 9, 1));
        w.edtData_Pagamento_Final->setDate(QDate(2026, 9, 30));
        modals.expect<vx::report::ReportPreview>("ReportPreview", guardar);
        click(w.btnImprimir);
        modals.verify();
        EXPECT_TRUE(t.contains(QStringLiteral("Capacetes")));
        EXPECT_TRUE(t.contains(QStringLiteral("Compra de EPIs")));
        EXPECT_FALSE(t.contains(QStringLiteral("Luvas")));
    }
}

} // namespace
