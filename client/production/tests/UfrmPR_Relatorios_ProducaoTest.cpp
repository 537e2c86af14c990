// The production reports: the production by resource (shift by shift, with the shift's and the
// report's totals) and the monthly production by product type of the orders' first processes.

#include "client/production/UfrmPR_Producao_Mensal_Por_Tipo_Produto.h"
#include "client/production/UfrmPR_Relatorio_Producao_por_Recurso.h"
#include "client/production/tests/Previa_Relatorio.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/report/ReportPreview.h"
#include "tests/support/SchemaDatabases.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Company 1 (own third party 3001). Slitter 1 (resource 7): a night shift from 14/03 22:00
// with a production at 02:00 of the 15th; the shift of 15/03 06:00 with productions of 1,5 t
// (order 80/1, own lot A000080) and 2,0 t (order 81/1, lot B000081 of customer 3002), a 30
// minute stop between them and a production without quantity, closed at 14:00; the night
// shift of 16/03 22:00 running into the 17th; the shift of 17/03 06:00. Guillotine 1
// (resource 8) works on the 15th too; resource 9 is of company 2.
const QString kRelProdFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual, CNPJ_Empresa, Nome_Fantasia_Empresa) VALUES
  (1, 3001, '11222333000181', 'Vandrelux Matriz'), (2, NULL, '11222333000262', 'Filial');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (3001, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda', '11222333000181'), (3002, 1, 'Alfa', 'Metalúrgica Alfa Ltda', '99888777000100');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso, Recurso_Disponivel) VALUES
  (7, 1, 'SLITTER 1', 'S'), (8, 1, 'GUILHOTINA 1', 'S'), (9, 2, 'SLITTER FILIAL', 'S'), (10, 1, 'PRENSA PARADA', 'N');
INSERT INTO PR_Tipo_Evento (ID_Tipo_Evento, Descricao_Tipo_Evento) VALUES
  (20, 'Produção'), (30, 'Parada para Ajuste'), (100, 'Início de Turno'), (200, 'Final de Turno');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'A', 80, ' BOBINA A80 ', 3001), (1, 'B', 81, 'BOBINA DE CLIENTE', 3002);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Serie_Lote_Pai, ID_Lote_Pai,
  Qtde_Processo_Prod_Lote_Pai) VALUES (80, 1, 1, 'A', 80, 10), (81, 1, 1, 'B', 81, 6);
INSERT INTO PR_Recurso_Evento (ID_Recurso_Evento, ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento, ID_Ordem_Producao,
  ID_Ordem_Producao_Proc, Numero_Registro_Operador, Observacao_Evento, Quantidade_Produzida) VALUES
  (1, 7, 100, '2024-03-14 22:00:00', '2024-03-15 05:59:00', NULL, NULL, 1001, NULL, NULL),
  (2, 7, 20, '2024-03-15 02:00:00', '2024-03-15 03:00:00', 80, 1, 1001, NULL, 9),
  (3, 7, 100, '2024-03-15 06:00:00', '2024-03-15 14:00:00', NULL, NULL, 1002, NULL, NULL),
  (4, 7, 20, '2024-03-15 06:10:00', '2024-03-15 07:10:00', 80, 1, 1002, ' Primeira passada ', 1.5),
  (5, 7, 30, '2024-03-15 07:10:00', '2024-03-15 07:40:00', NULL, NULL, 1002, 'Troca de facas', NULL),
  (6, 7, 20, '2024-03-15 07:40:00', '2024-03-15 09:40:00', 81, 1, 1002, NULL, 2),
  (7, 7, 20, '2024-03-15 09:40:00', '2024-03-15 10:00:00', 80, 1, 1002, NULL, NULL),
  (8, 7, 200, '2024-03-15 14:00:00', '2024-03-15 14:00:00', NULL, NULL, 1002, NULL, NULL),
  (9, 7, 100, '2024-03-16 22:00:00', '2024-03-17 05:59:00', NULL, NULL, 1003, NULL, NULL),
  (10, 7, 20, '2024-03-17 02:00:00', '2024-03-17 03:00:00', 80, 1, 1003, NULL, 1),
  (11, 7, 100, '2024-03-17 06:00:00', NULL, NULL, NULL, 1001, NULL, NULL),
  (12, 7, 20, '2024-03-17 07:00:00', '2024-03-17 08:00:00', 80, 1, 1001, NULL, 3),
  (13, 8, 100, '2024-03-15 06:00:00', '2024-03-15 14:00:00', NULL, NULL, 2001, NULL, NULL),
  (14, 8, 20, '2024-03-15 08:00:00', '2024-03-15 09:00:00', NULL, NULL, 2001, NULL, 4),
  (15, 9, 100, '2024-03-15 06:00:00', '2024-03-15 14:00:00', NULL, NULL, 3001, NULL, NULL);
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, ID_Grupo_Produto, Descricao_SubGrupo_Produto) VALUES (1, 1, 'BOBINAS'), (2, 1, 'CHAPAS');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (1, 1, 1), (2, 1, 2);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto) VALUES (1, 1, 1, 'BOBINA SAE 1008'), (2, 1, 2, 'CHAPA SAE 1008');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'M', 1, 1, 'BOBINA M1', 3001), (1, 'M', 2, 1, 'BOBINA M2', 3001), (1, 'M', 3, 2, 'CHAPA M3', 3001), (2, 'M', 1, 1, 'BOBINA FILIAL', NULL);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Serie_Lote_Pai, ID_Lote_Pai,
  Qtde_Processo_Prod_Lote_Pai, Data_Conclusao_Processo) VALUES
  (90, 1, 1, 'M', 1, 10.25, '2023-03-10 10:00:00'), (91, 1, 1, 'M', 2, 5, '2024-03-05 10:00:00'), (92, 1, 1, 'M', 3, 2, '2024-03-31 23:00:00'),
  (92, 2, 1, 'M', 3, 7, '2024-03-21 10:00:00'), (93, 1, 1, 'M', 2, 4, '2024-04-01 00:00:00'), (94, 1, 2, 'M', 1, 8, '2024-03-05 10:00:00');
)");

// Shared base of both reports' tests: it loads the fixture, grants the two windows by name and
// offers helpers to fill a period and to collect the pages of a preview.
class RelProd : public RegistroTeste {
protected:
    RelProd() : RegistroTeste(kRelProdFixture)
    {
        session.server.grant({"PR_Relatorio_Producao_por_Recurso", "PR_Producao_Mensal_Por_Tipo_Produto"});
    }

    // The pages the click previews.
    vx::report::PageModel previa(QWidget *janela, const char *botao) { return Previa_do_Clique(modals, janela, botao); }

    // An invalid date leaves its control untouched. The tables of cases rely on this: an empty
    // QDate means an end of the period that the user never filled.
    static void periodo(vx::DBDateEdit *inicial, vx::DBDateEdit *final_, const QDate &de, const QDate &ate)
    {
        if (de.isValid())
            inicial->setDate(de);
        if (ate.isValid())
            final_->setDate(ate);
    }

    Modals modals;
};

// Every page's texts of one item, in order.
QStringList relProdTextos(const vx::report::PageModel &modelo, const char *item)
{
    // The pages are joined in order, so a check on shifts or totals doesn't depend on where the
    // report happens to break a page. The item is looked up by its name in the layout.
    QStringList textos;
    for (const auto &pagina : modelo.pages())
        textos << pagina.texts(QString::fromLatin1(item));
    return textos;
}

} // namespace

// Tries the periods that must not reach a preview. No report window is expected here, only the
// message for each case.
TEST_F(RelProd, PorRecurso_PeriodoIncompletoInvertidoOuVazio_Avisa)
{
    struct Caso {
        QDate de, ate;
        const char *mensagem;
    };
    // The first two cases leave one end empty, the third inverts the ends, and the last is a valid
    // period in May 2024, for which the fixture has no events.
    const Caso casos[] = {
        {{}, QDate(2024, 3, 16), "Obrigatório informar um período"},
        {QDate(2024, 3, 15), {}, "Obrigatório informar um período"},
        {QDate(2024, 3, 16), QDate(2024, 3, 15), "Data Inicial não pode ser maior que a Data Final"},
        {QDate(2024, 5, 1), QDate(2024, 5, 2), "Não existem informações com os parâmetros informados"},
    };
    for (const Caso &c : casos) {
        // Opens a new window for each case, because an end left empty must really be empty and not
        // hold the date of the case before.
        auto w = abrir<TfrmPR_Relatorio_Producao_por_Recurso>();
        periodo(w->edtData_Finalizacao_Inicial, w->edtData_Finalizacao_Final, c.de, c.ate);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnFiltrar");
        messages.verify();
    }
}

// Runs the report for one resource and compares the rows of the dataset first and the printed
// texts afterwards, so that a failure tells a wrong select from a wrong layout.
TEST_F(RelProd, PorRecurso_TurnosDoPeriodo_ComDuracoesETotais)
{
    auto w = abrir<TfrmPR_Relatorio_Producao_por_Recurso>();
    // Resources 7 and 8 are offered. Resource 9 belongs to company 2 and resource 10 is not
    // available.
    EXPECT_EQ(w->cdsPR_Recurso.recordCount(), 2) << "the company's available resources";
    w->dblkpRecurso_Processo->setKeyValue(vx::Value(qint64(7)));
    periodo(w->edtData_Finalizacao_Inicial, w->edtData_Finalizacao_Final, QDate(2024, 3, 15), QDate(2024, 3, 16));
    const vx::report::PageModel modelo = previa(w.get(), "btnFiltrar");

    // The night shift begun on the 14th stays out; the one begun on the 16th is listed whole;
    // the shift of the 17th (the first after the period) is not.
    EXPECT_EQ(coluna(w->cdsPR_Recurso_Evento, "ID_Tipo_Evento"), QStringList({"100", "20", "30", "20", "20", "200", "100", "20"}));
    // The process number is padded to two digits, so order 80, process 1 becomes "80/01". Events
    // without an order, such as the shift's start or a stop, give an empty text.
    EXPECT_EQ(coluna(w->cdsPR_Recurso_Evento, "Ordem_Producao"), QStringList({"", "80/01", "", "81/01", "80/01", "", "", "80/01"}));
    EXPECT_EQ(coluna(w->cdsPR_Recurso_Evento, "Numero_Lote"),
              QStringList({"", "A000080", "", "B000081", "A000080", "", "", "A000080"}));
    // The fixture stores this description with a blank on either side, so the comparison also
    // requires it to arrive trimmed.
    EXPECT_EQ(coluna(w->cdsPR_Recurso_Evento, "Descricao_Lote")[1], "BOBINA A80");

    ASSERT_GE(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), "Relatório de Produção por Recurso");
    EXPECT_EQ(p.text("qrlEmpresa"), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(p.text("qrlPeriodo"), "Período: 15/03/2024 até 16/03/2024");
    EXPECT_EQ(relProdTextos(modelo, "qrlRecurso_Turno"),
              QStringList({"Recurso: SLITTER 1 - Turno : 15-03-2024 06:00:00", "Recurso: SLITTER 1 - Turno : 16-03-2024 22:00:00"}));
    // A duration is the event's end minus its start: 07:40 to 09:40 gives 02:00:00. The shift's
    // start counts as zero although its row runs from 06:00 to 14:00; otherwise the shift's total
    // would count those eight hours on top of its events.
    EXPECT_EQ(relProdTextos(modelo, "qrdbTempo_Evento"),
              QStringList({"00:00:00", "01:00:00", "00:30:00", "02:00:00", "00:20:00", "00:00:00", "00:00:00", "01:00:00"}));
    // A production without quantity prints blank, like the events that produce nothing, and not as
    // "0,000". The fifth text is such a production, the one from 09:40 to 10:00.
    EXPECT_EQ(relProdTextos(modelo, "qrdbQtde_Produzida"), QStringList({"", "1,500", "", "2,000", "", "", "", "1,000"}));
    EXPECT_EQ(relProdTextos(modelo, "qrdbObservacao_Evento")[1], "Primeira passada");
    EXPECT_EQ(relProdTextos(modelo, "qrlTitulo_Turno"), QStringList({"Totais do Turno", "Totais do Turno"}));
    // The stop counts in the time: 1:00 + 0:30 + 2:00 + 0:20 makes 03:50:00 for the first shift.
    // The second has a single production of one hour.
    EXPECT_EQ(relProdTextos(modelo, "qrlTempo_Turno"), QStringList({"03:50:00", "01:00:00"}));
    EXPECT_EQ(relProdTextos(modelo, "qrlQtde_Turno"), QStringList({"3,500", "1,000"}));
    EXPECT_EQ(relProdTextos(modelo, "qrlTitulo_Geral"), QStringList({"Totais Gerais"}));
    // The general totals add the shifts: 3:50 and 1:00 make 04:50:00, and 3,5 and 1 make the 4,500
    // checked next.
    EXPECT_EQ(relProdTextos(modelo, "qrlTempo_Geral"), QStringList({"04:50:00"}));
    EXPECT_EQ(relProdTextos(modelo, "qrlQtde_Geral"), QStringList({"4,500"}));
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Usuário Teste");
}

// Previews the same window twice, first without a resource or an owner and then with an owner
// chosen, so the second run shows what the owner's filter alone takes away.
TEST_F(RelProd, PorRecurso_TodosOsRecursosEProprietarioDoLote)
{
    // Has to exist before the button is clicked, and stays alive to the end of the test. The
    // search is then handled below as a plain QWidget, read and answered through its properties.
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    auto w = abrir<TfrmPR_Relatorio_Producao_por_Recurso>();
    periodo(w->edtData_Finalizacao_Inicial, w->edtData_Finalizacao_Final, QDate(2024, 3, 15), QDate(2024, 3, 16));
    previa(w.get(), "btnFiltrar");
    // Eight events of resource 7 come first and the two of resource 8 after them. The event of
    // resource 9 falls in the same period but is of company 2.
    EXPECT_EQ(coluna(w->cdsPR_Recurso_Evento, "ID_Recurso"), QStringList({"7", "7", "7", "7", "7", "7", "7", "7", "8", "8"}))
        << "every resource of the company";

    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) {
        EXPECT_EQ(b.property("ID_Tipo_Terceiro_Padrao").toInt(), 2);
        EXPECT_FALSE(b.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
        b.setProperty("ID_Terceiro_Selecionado", 3002);
        // The name is returned with a blank at its end, and the edit must show it without one.
        b.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Metalúrgica Alfa Ltda "));
        accept(b);
    });
    click(w.get(), "btnBuscar_Proprietario_Lote");
    modals.verify();
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 3002);
    EXPECT_EQ(w->edtProprietario_Lote->text(), "Metalúrgica Alfa Ltda");
    previa(w.get(), "btnFiltrar");
    // Of all the events in the period, only the production of order 81 uses a lot of customer
    // 3002. The events without a lot, the shift starts among them, leave with the others.
    EXPECT_EQ(coluna(w->cdsPR_Recurso_Evento, "Numero_Lote"), QStringList({"B000081"}));
}

// Checks the refusals of the monthly report, whose messages differ from those of the report by
// resource.
TEST_F(RelProd, Mensal_DatasObrigatoriasEFinalNaoMenor)
{
    struct Caso {
        QDate de, ate;
        const char *mensagem;
    };
    // A missing final date is answered with the message about the order of the dates, not the one
    // about filling them in; only the missing initial date gets that one. The last case is a valid
    // year, 2022, in which no process was concluded.
    const Caso casos[] = {
        {{}, QDate(2024, 3, 31), "Você deve informar as Datas de Conclusão (Inicial e Final)!!!"},
        {QDate(2024, 3, 1), {}, "A Data Final não pode ser menor do que a Data Inicial!!!"},
        {QDate(2024, 3, 2), QDate(2024, 3, 1), "A Data Final não pode ser menor do que a Data Inicial!!!"},
        {QDate(2022, 1, 1), QDate(2022, 12, 31), "Não existem registros a serem impressos com os parâmetros informados"},
    };
    for (const Caso &c : casos) {
        auto w = abrir<TfrmPR_Producao_Mensal_Por_Tipo_Produto>();
        periodo(w->edtData_de_Conclusao_Inicial, w->edtData_de_Conclusao_Final, c.de, c.ate);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnImprimir");
        messages.verify();
    }
}

// The period runs over March of two years to show that the report groups by the month alone: 2023
// and 2024 are separate rows of the select but share one total.
TEST_F(RelProd, Mensal_PrimeiroProcesso_MarcoDeDoisAnosNumSoGrupo)
{
    auto w = abrir<TfrmPR_Producao_Mensal_Por_Tipo_Produto>();
    periodo(w->edtData_de_Conclusao_Inicial, w->edtData_de_Conclusao_Final, QDate(2023, 3, 1), QDate(2024, 3, 31));
    const vx::report::PageModel modelo = previa(w.get(), "btnImprimir");
    // Three rows remain of six. Process 2 of order 92 is not the first of its order, order 93 ends
    // at midnight of 01/04, just after the period, and order 94 is of company 2. Process 1 of
    // order 92 ends on 31/03 at 23:00 and counts, so the final day is taken whole.
    EXPECT_EQ(coluna(w->cdsPR_Producao_Mensal_Por_Tipo_Produto, "Ano"), QStringList({"2023", "2024", "2024"}));
    EXPECT_EQ(coluna(w->cdsPR_Producao_Mensal_Por_Tipo_Produto, "Descricao_SubGrupo_Produto"),
              QStringList({"BOBINAS", "BOBINAS", "CHAPAS"}));
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), "Produção Mensal por Tipo de Produto - Somente aplicados ao 1° processo da OP");
    // This report prints the company's trade name, while the report by resource prints the
    // corporate name of its own third party.
    EXPECT_EQ(p.text("qrlEmpresa"), "Vandrelux Matriz");
    EXPECT_EQ(p.text("qrlPeriodo"), "Período: 01/03/2023 até 31/03/2024");
    EXPECT_EQ(p.texts("qrdbQtde_Total_Produzida"), QStringList({"10,250", "5,000", "2,000"}));
    // One single "Total" line proves the single group; its quantity is 10,25 + 5 + 2 = 17,250.
    // With no other month in the period, the general total repeats it.
    EXPECT_EQ(p.texts("qrlTotal_Mes"), QStringList({"Total"}));
    EXPECT_EQ(p.texts("qrlQtde_Mes"), QStringList({"17,250"}));
    EXPECT_EQ(p.text("qrlTotal_Geral"), "Total Geral");
    EXPECT_EQ(p.text("qrlQtde_Geral"), "17,250");
}

// Opens both windows by class name through the registry, with the main window passed along,
// instead of building them directly as the other tests do.
TEST_F(RelProd, AsJanelasAbremPeloMenu)
{
    for (const char *classe : {"TfrmPR_Relatorio_Producao_por_Recurso", "TfrmPR_Producao_Mensal_Por_Tipo_Produto"}) {
        // The handler sets this flag, so the last check tells a window that really opened from a
        // call that came back without opening one. The handler must also reject the window, or
        // open() would not return.
        bool aberta = false;
        modals.expect(QString::fromLatin1(classe), [&](QWidget &j) {
            aberta = true;
            reject(j);
        });
        vx::WindowRegistry::instance().open(QString::fromLatin1(classe), &session.main());
        modals.verify();
        EXPECT_TRUE(aberta) << classe;
    }
}

// The selects as the windows build them, run by the server on each database.
TEST_F(RelProd, Selects_AsMesmasLinhasNosDoisBancos)
{
    // The selects are built by static functions, without a window. The arguments are company,
    // resource and period; the final 0 stands for no lot owner, so events with either owner's lot,
    // or with none, all remain.
    const QString eventos = TfrmPR_Relatorio_Producao_por_Recurso::Sentenca(1, 7, QDate(2024, 3, 15), QDate(2024, 3, 16), 0);
    const QString mensal = TfrmPR_Producao_Mensal_Por_Tipo_Produto::Sentenca(1, QDate(2023, 3, 1), QDate(2024, 3, 31));
    onEachBackend([&](vx::server::ServerCore &core) {
        // Each database gets the same rows before the selects run, so the expected texts below
        // hold for both and any difference comes from how a database reads the select.
        core.database().script(kRelProdFixture);
        // The time comes in seconds (06:10 to 07:10 is 3600) and is turned into hours only in
        // print. A missing quantity comes as 0,000 here, though it prints blank. The second column
        // repeats the start of the event's shift, so the production at 02:00 on the 17th belongs
        // to the shift of the 16th at 22:00.
        EXPECT_EQ(Linhas_do_Select(core, eventos, {"Data_Inicio_Evento", "Turno_Atual", "Tempo_Evento", "Qtde_Produzida", "Ordem_Producao"}),
                  QStringList({"2024-03-15 06:00:00|2024-03-15 06:00:00|0|0,000|",
                               "2024-03-15 06:10:00|2024-03-15 06:00:00|3600|1,500|80/01",
                               "2024-03-15 07:10:00|2024-03-15 06:00:00|1800|0,000|",
                               "2024-03-15 07:40:00|2024-03-15 06:00:00|7200|2,000|81/01",
                               "2024-03-15 09:40:00|2024-03-15 06:00:00|1200|0,000|80/01",
                               "2024-03-15 14:00:00|2024-03-15 06:00:00|0|0,000|",
                               "2024-03-16 22:00:00|2024-03-16 22:00:00|0|0,000|",
                               "2024-03-17 02:00:00|2024-03-16 22:00:00|3600|1,000|80/01"}));
        // The month comes as a plain number without a leading zero, and the rows are ordered by
        // year before the subgroup: BOBINAS of 2023 precedes that of 2024, and CHAPAS closes the
        // list.
        EXPECT_EQ(Linhas_do_Select(core, mensal, {"Ano", "Mes", "Descricao_SubGrupo_Produto", "Qtde_Total_Produzida"}),
                  QStringList({"2023|3|BOBINAS|10,250", "2024|3|BOBINAS|5,000", "2024|3|CHAPAS|2,000"}));
    });
}
