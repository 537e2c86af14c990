// The titles report: the select built from the choices alone (kinds in their order, the CNPJ
// root of a company's branches, the billing third party's inner join, the end of each range),
// the window's checks in their order, its lists, and the printed pages on the stand-in server
// (group values by third party, the due range's last day, write-offs only on request, the
// funding requests' variant, an empty run).

#include "client/finance/Selecao_de_Titulos.h"
#include "client/finance/ufrmFI_Relatorio_de_Titulos.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 of group 1. Customer 10 and its branch 11 (one CNPJ root), 12 a person,
// 13 of another type; 12 is also title 2's billing third party. Receivable titles 1 to 4 in
// March 2024 (1 due on the 31st in the afternoon, written off by movement 1), a payable 5 and
// funding request 900 foreseen on the 12th.
const QString kFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Um');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, CNPJ_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz Ltda', 'MATRIZ', '11111111000191', 'S', 1), (2, 'Filial Ltda', 'FILIAL', '22222222000191', 'S', 1);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa) VALUES
  (10, 1, 'VANDRELUX', 'VANDRELUX CLIENTE LTDA', '12345678000195', 'J'),
  (11, 1, 'VANDRELUX SUL', 'VANDRELUX CLIENTE LTDA', '12345678000276', 'J'),
  (12, 1, 'JOAO', 'JOAO DA SILVA', '12345678909', 'F'),
  (13, 1, 'EXTERIOR', 'EXTERIOR INC', '99999999', 'E');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicata'), (5, 'Titulo a Pagar');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (1, 'CARTEIRA');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 1, 'CARTEIRA MATRIZ', 1);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Terceiro_Cobranca, ID_Especie_Titulo, ID_Status_Titulo, Data_Emissao,
  Data_Vencimento, FI_Numero_Titulo, FI_Parcela_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Saldo, Multa_Saldo, Abatimento_Valor,
  ID_Empresa_Conta, ID_Conta) VALUES
  (1, 1, 10, NULL, 1, 1, '2024-03-05', '2024-03-31 15:00:00', '101', '01', 100, 100, 0, 0, 0, 1, 1),
  (2, 1, 11, 12, 1, 1, '2024-03-01', '2024-03-10', '102', '01', 50, 50, 0, 0, 0, 1, 1),
  (3, 1, 12, NULL, 1, 1, '2024-03-02', '2024-03-15', '103', '01', 30, 30, 0, 0, 0, 1, 1),
  (4, 1, 13, NULL, 1, 1, '2024-03-03', '2024-03-20', '104', '01', 20, 20, 0, 0, 0, 1, 1),
  (5, 1, 10, NULL, 5, 1, '2024-03-01', '2024-03-12', '105', '01', 70, 70, 0, 0, 0, 1, 1);
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Resu_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (4, 'BX', 'Baixa de Titulos');
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, Data_do_Movimento) VALUES (1, 1, 4, 1, '2024-03-20');
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta) VALUES (1, 1, 4, 1, 1);
INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
  Abatimento_Valor) VALUES (1, 1, 1, 100, 0, 0, 0);
INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, Data_Previsao, Descr_Geral_SV, Valor_Total_Aprovado)
  VALUES (900, 1, 3, '2024-03-12', 'VERBA FEIRA', 250);
)");

// GoogleTest builds a new object of this class for each TEST_F, so the constructor below runs
// again before every window test. The select test uses none of this, because it needs neither a
// window nor a session.
class RelatorioTitulos : public RegistroTeste {
protected:
    RelatorioTitulos() : RegistroTeste(kFixture)
    {
        // Both rights are granted because the same window serves the payables and the receivables,
        // and the tests open it both ways.
        session.server.grant({QStringLiteral("Relatorio_de_Titulos_Contas_a_Pagar"), QStringLiteral("Relatorio_de_Titulos_Contas_a_Receber")});
        session.server.allowCompanies({1, 2});
    }

    // Opens the report for one side of the accounts: 1 shows the payables and 2 the receivables.
    // The caller owns the window, which is closed when the test's local pointer goes, before the
    // session held by the test object.
    std::unique_ptr<TfrmFI_Relatorio_de_Titulos> abrir(int tipo)
    {
        auto w = vx::WindowRegistry::instance().create<TfrmFI_Relatorio_de_Titulos>(QStringLiteral("TfrmFI_Relatorio_de_Titulos"),
                                                                                     &session.main());
        // The type is set by property name before the window is shown, so whatever the window
        // arranges on showing already finds it.
        w->setProperty("Tipo_de_Relatorio", tipo);
        showWindow(w.get());
        return w;
    }

    // Fills the due range with March 2024. All five titles and the funding request fall inside it,
    // so whatever a test finds left out was dropped by another choice and not by the dates.
    static void marco(TfrmFI_Relatorio_de_Titulos &w)
    {
        w.edtVencimento_Inicial->setDate(QDate(2024, 3, 1));
        // The end is a plain date. Title 1 is due at 15:00 on this day, so it is found only when
        // the select carries the range to the end of the day.
        w.edtVencimento_Final->setDate(QDate(2024, 3, 31));
    }

    void acrescentarTerceiro(QPushButton *botao, int id, const char *razao, const char *cnpj)
    {
        JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
        Modals modals;
        modals.expect(QStringLiteral("TfrmProcura_Terceiro_Grid"), [&](QWidget &j) {
            // The lists are compared with their order, so 1 has to come last. This is checked for
            // every third party added, whichever button was used.
            EXPECT_EQ(j.property("Vetor_ID_Tipo_Terceiro").toList(), (QVariantList{2, 3, 4, 1}));
            // The answer is an id, a name and a number, with no kind of person. A later test still
            // expects "F" in the list, so the window must find the kind by itself.
            j.setProperty("ID_Terceiro_Selecionado", id);
            j.setProperty("Razao_Social_Terceiro_Selecionado", QString::fromUtf8(razao));
            j.setProperty("CNPJ_CPF_Selecionado", QString::fromLatin1(cnpj));
        });
        // The click comes after the expectation is set, because the search opens while the click
        // is still being handled.
        click(botao);
        modals.verify();
    }
};

// The name is a fixed "X" because the cases look only at the conditions made from the kind of
// person and the CNPJ or CPF.
Terceiro_da_Lista terceiro(const char *tipo, const char *cnpj) { return {QStringLiteral("X"), QString::fromLatin1(tipo), QString::fromLatin1(cnpj)}; }

} // namespace

// Checks the text of the select alone. Each row of the table changes a common set of choices and
// lists fragments that must or must not appear, so the rest of the sentence may change without
// touching a case.
TEST(SelecaoDeTitulos, BuildsEachFilterFromTheChoices)
{
    // The starting point is company 1, open titles, kinds 1 and 4. The case's change is applied
    // last, so it can replace any of these, as the payables case does with the kinds.
    const auto com = [](auto mudar) {
        Escolhas_de_Titulos e;
        e.Empresa_Atual = 1;
        e.Aberto = true;
        e.Especies = {1, 4};
        mudar(e);
        return Sentenca_Relatorio_de_Titulos(e, false);
    };
    // The name is there for failure messages, the function makes the change, and the two lists
    // hold the fragments required and forbidden. The forbidden ones matter where two conditions
    // exclude each other or where a join must change its type.
    const struct {
        const char *nome;
        std::function<void(Escolhas_de_Titulos &)> mudar;
        QStringList contem, nao_contem;
    } casos[] = {
        {"species in order", [](Escolhas_de_Titulos &) {}, {"A.ID_Especie_Titulo In (1, 4)", "A.ID_Status_Titulo In (1)", "A.ID_Empresa = 1"}, {}},
        {"payables", [](Escolhas_de_Titulos &e) { e.Especies = {5, 6, 4}; }, {"A.ID_Especie_Titulo In (5, 6, 4)"}, {}},
        {"no species matches nothing", [](Escolhas_de_Titulos &e) { e.Especies.clear(); }, {"Where 1 = 0"}, {"ID_Especie_Titulo In ("}},
        {"branches by root", [](Escolhas_de_Titulos &e) { e.Terceiros = {terceiro("J", "12345678000195")}; },
         {"(B.CNPJ_CPF Like '12345678%')"}, {}},
        {"a person exactly", [](Escolhas_de_Titulos &e) { e.Terceiros = {terceiro("F", "12345678909")}; }, {"(B.CNPJ_CPF = '12345678909')"}, {}},
        {"without branches", [](Escolhas_de_Titulos &e) {
             // The company is listed with a person to show that both are joined by "or" inside one
             // pair of brackets. Without the brackets the "or" would escape the other conditions
             // of the Where.
             e.Terceiros = {terceiro("J", "12345678000195"), terceiro("F", "12345678909")};
             // With branches off, all 14 digits are compared, so 12345678000276 no longer comes
             // along with 12345678000195. With branches on, the first eight digits, 12345678, are
             // enough.
             e.Filiais_dos_Terceiros = false;
         },
         {"(B.CNPJ_CPF = '12345678000195' or B.CNPJ_CPF = '12345678909')"}, {}},
        {"billing listed is an inner join", [](Escolhas_de_Titulos &e) { e.Terceiros_de_Cobranca = {terceiro("J", "12345678000195")}; },
         {"Inner Join PG_Terceiro H On H.ID_Terceiro = A.ID_Terceiro_Cobranca", "(H.CNPJ_CPF Like '12345678%')"}, {"Left Join PG_Terceiro H"}},
        {"no billing listed keeps all", [](Escolhas_de_Titulos &) {}, {"Left Join PG_Terceiro H On H.ID_Terceiro = A.ID_Terceiro_Cobranca"}, {}},
        {"a quote in a CNPJ stays a literal", [](Escolhas_de_Titulos &e) { e.Terceiros = {terceiro("F", "1' or '1'='1")}; },
         {"B.CNPJ_CPF = '1'' or ''1''=''1'"}, {}},
        {"ranges", [](Escolhas_de_Titulos &e) {
             // One assignment gives the three ranges the same start, so the expected fragments can
             // differ only in how each range is built.
             e.Vencimento_Inicial = e.Emissao_Inicial = e.Pagamento_Inicial = QDate(2024, 3, 1);
             // The due range ends at 23:59:59 while the issue and payment ranges end on the bare
             // date. A due date of 2024-03-31 15:00 lies after '20240331', which means midnight,
             // and would be lost without the time.
             e.Vencimento_Final = e.Emissao_Final = e.Pagamento_Final = QDate(2024, 3, 31);
         },
         {"A.Data_Vencimento Between '20240301' and '20240331 23:59:59'", "A.Data_Emissao Between '20240301' and '20240331'",
          "M.ID_Tipo_Movimento In (4, 6, 7)) Between '20240301' and '20240331'"},
         {}},
        {"a range needs both dates", [](Escolhas_de_Titulos &e) { e.Emissao_Inicial = QDate(2024, 3, 1); }, {}, {"A.Data_Emissao Between"}},
        {"group companies", [](Escolhas_de_Titulos &e) { e.Todas_as_Filiais = true; },
         {"A.ID_Empresa In (Select ID_Empresa From PG_Empresa Where ID_Empresa_Grupo = (Select ID_Empresa_Grupo From PG_Empresa Where ID_Empresa = 1))"}, {}},
        {"groups and accounts", [](Escolhas_de_Titulos &e) {
             // Groups and accounts are chosen together to show that each gives its own condition,
             // on its own column, and neither replaces the other.
             e.Grupos_de_Contas = {1, 3};
             e.Contas = {7};
         },
         {"D.ID_Conta_Grupo In (1, 3)", "A.ID_Conta In (7)"}, {}},
        {"exchange hidden by default", [](Escolhas_de_Titulos &) {}, {"A.ID_Troca Is Null"}, {"A.ID_Troca Is Not Null"}},
        {"only exchange", [](Escolhas_de_Titulos &e) { e.Mostrar_Operacoes_Troca = e.Somente_Operacoes_Troca = true; },
         {"A.ID_Troca Is Not Null"}, {"A.ID_Troca Is Null"}},
        {"interest only and portfolio", [](Escolhas_de_Titulos &e) {
             // The condition becomes a balance of zero or less, so "A.Titulo_Saldo > 0" must be
             // gone: with both in the Where no title could match.
             e.Listar_Somente_Juros_Multas = true;
             e.Somente_Permanecem_em_Carteira = true;
         },
         {"A.Titulo_Saldo <= 0", "B.Titulos_Permanecem_em_Carteira = 'S'"}, {"A.Titulo_Saldo > 0"}},
        {"grouping by issue sorts by date", [](Escolhas_de_Titulos &e) {
             // The group value is text as dd/mm/yyyy, which would sort 01/04 before 15/03. The
             // order therefore uses style 112, yyyymmdd, where text order and date order agree.
             e.Agrupamento = Agrupamento_de_Titulos::Emissao;
             // The third party sorts by name followed by the id padded to six digits, so id 10
             // gives 000010. Two third parties of the same name then keep their titles apart.
             e.Ordenacao = Ordenacao_de_Titulos::Terceiro;
         },
         {"Convert(varchar(10), A.Data_Emissao, 103) as Campo_para_Agrupamento",
          " Order By A.ID_Empresa, Convert(varchar, A.Data_Emissao, 112), RTrim(B.Razao_Social) + Right('000000' + Convert(varchar, A.ID_Terceiro), 6)"},
         {}},
    };
    for (const auto &c : casos) {
        // EXPECT failures don't stop the loop, so the trace tells which case a failure belongs to.
        SCOPED_TRACE(c.nome);
        const QString sql = com(c.mudar);
        for (const QString &t : c.contem)
            EXPECT_TRUE(sql.contains(t)) << sql.toStdString();
        for (const QString &t : c.nao_contem)
            EXPECT_FALSE(sql.contains(t)) << sql.toStdString();
    }
    // A fresh set of choices with a grouping chosen, so that the missing group column and Order By
    // below come from the second argument and not from a lack of grouping.
    Escolhas_de_Titulos e;
    e.Agrupamento = Agrupamento_de_Titulos::Terceiro;
    const QString so_select = Sentenca_Relatorio_de_Titulos(e, true);
    EXPECT_FALSE(so_select.contains(QStringLiteral("Campo_para_Agrupamento")));
    EXPECT_FALSE(so_select.contains(QStringLiteral("Order By")));
    EXPECT_EQ(Descricao_Agrupamento_de_Titulos(Agrupamento_de_Titulos::Grupo_Contas), QStringLiteral("Grupo de Conta: "));
}

// Walks through the checks of the print button. Each step supplies what the last message asked for
// and clicks again, so the next message shows which check follows. The steps build on the state
// left by those before and can't be reordered.
TEST_F(RelatorioTitulos, ChecksInOrder_AndAPaymentRangeTicksTheDetail)
{
    auto w = abrir(2);
    // isVisibleTo asks whether the widget would show if the window did, so the answer doesn't
    // depend on the state of the window itself.
    EXPECT_TRUE(w->grboxContas_a_Receber->isVisibleTo(w.get()));
    EXPECT_FALSE(w->grboxContas_a_Pagar->isVisibleTo(w.get()));
    EXPECT_TRUE(w->btnGerar_Nota_de_Debito->isVisibleTo(w.get()));
    // Some boxes start ticked, and a ticked one could count as a criterion, so all are cleared to
    // reach the very first message.
    for (QCheckBox *c : w->findChildren<QCheckBox *>())
        c->setChecked(false);
    // Every message is announced before the click that raises it and verified after, so a message
    // that never came is caught at its own step.
    messages.expect(Information, "Deve ser informado algum Critério de Seleção!");
    click(w->btnImprimir);
    messages.verify();
    // The situation alone is enough to pass the first check, and the kinds are asked for next.
    w->cbTitulo_Aberto->setChecked(true);
    messages.expect(Information, "Necessário Informar o Tipo de Título à Receber");
    click(w->btnImprimir);
    messages.verify();
    w->cbAviso_Credito_CR->setChecked(true);
    messages.expect(Information, "Necessário Selecionar Algum Agrupamento!");
    click(w->btnImprimir);
    messages.verify();
    // A real click is used because setChecked doesn't emit clicked. Choosing this grouping must
    // also disable the sort by third party, which is checked on the next line.
    w->rbAgrupar_Terceiro->click();
    EXPECT_FALSE(w->rbOrdenar_Terceiro->isEnabled());
    messages.expect(Information, "Necessário Selecionar Alguma Ordenação!");
    click(w->btnImprimir);
    messages.verify();
    w->rbOrdenar_Emissao->setChecked(true);
    // The situation had been ticked since the second step, which let the checks go on to grouping
    // and sorting. Taking it away now shows that its own check comes after those two.
    w->cbTitulo_Aberto->setChecked(false);
    messages.expect(Information, "Necessário Informar a Situação do Título");
    click(w->btnImprimir);
    messages.verify();
    w->cbTitulo_Aberto->setChecked(true);
    // Only the start is given. The select would silently leave out such a half range, so it is
    // this check that tells the user.
    w->edtEmissao_Inicial->setDate(QDate(2024, 3, 1));
    messages.expect(Information, "Necessário Informar o Período a ser Impresso");
    click(w->btnImprimir);
    messages.verify();
    // The half range has to go, or the same message would stop the check again. The payment range
    // that follows has both its dates.
    w->edtEmissao_Inicial->clearDate();
    w->edtPagamento_Inicial->setDate(QDate(2024, 3, 1));
    w->edtPagamento_Final->setDate(QDate(2024, 3, 31));
    // The call does more than answer: with a payment range filled in, it also ticks the write-off
    // detail, which the loop above had cleared. It therefore has to come before the next check.
    EXPECT_TRUE(w->Validar_Parametros(false));
    EXPECT_TRUE(w->cbDetalhar_Operacoes_Baixa->isChecked());
    // The credit notice is the only kind still ticked, so the list holds just its number, 4.
    EXPECT_TRUE(w->Escolhas().Especies == QList<int>{4});
}

// Follows the ticked boxes into the list of kinds, first as the window opens and then with a
// single box ticked. Nothing is printed.
TEST_F(RelatorioTitulos, Payables_OnlyDebitNotices_ListSpecies8)
{
    auto w = abrir(1);
    EXPECT_FALSE(w->btnGerar_Nota_de_Debito->isVisibleTo(w.get()));
    // These are the kinds ticked when the window opens. The list keeps its own order and not the
    // numeric one, so 4 comes last.
    EXPECT_EQ(w->Escolhas().Especies, (QList<int>{5, 6, 4}));
    w->cbDuplicatas_Contas_Pagar->setChecked(false);
    w->cbCheques_Contas_Pagar->setChecked(false);
    w->cbAviso_Credito_CP->setChecked(false);
    w->cbAviso_Debito_CP->setChecked(true);
    EXPECT_EQ(w->Escolhas().Especies, (QList<int>{8}));
}

// Prints the receivables of March grouped by third party and reads the pages back item by item.
TEST_F(RelatorioTitulos, ByThirdParty_PrintsNamesWithTheirNumbers_AndTheWholeLastDueDay)
{
    auto w = abrir(2);
    marco(*w);
    w->rbAgrupar_Terceiro->click();
    w->rbOrdenar_Emissao->setChecked(true);
    const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
    // Customers 10 and 11 share one name, so only the number in the group value tells them apart.
    // Fourteen digits are printed as a CNPJ, 12.345.678/0001-95, and eleven as a CPF,
    // 123.456.789-09.
    const QStringList grupos = Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbCampo_para_Agrupamento"));
    EXPECT_TRUE(grupos.contains(QStringLiteral("VANDRELUX CLIENTE LTDA - CNPJ: 12.345.678/0001-95"))) << grupos.join('|').toStdString();
    EXPECT_TRUE(grupos.contains(QStringLiteral("JOAO DA SILVA - CPF: 123.456.789-09"))) << grupos.join('|').toStdString();
    // Third party 13 has kind "E", neither a company nor a person. QString() compares equal to an
    // empty text, so this finds its group.
    EXPECT_TRUE(grupos.contains(QString())) << "a third party of another type groups under an empty value";
    const QStringList titulos = Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbNumero_Titulo"));
    EXPECT_TRUE(titulos.contains(QStringLiteral("101/01"))) << "due on the 31st in the afternoon";
    // Title 105 is due on the 12th, well within the range, so only its kind can keep it out.
    EXPECT_FALSE(titulos.contains(QStringLiteral("105/01"))) << "a payable is not a receivable";
    // Title 1 does have a write-off in the data, so an empty list here proves the option and not a
    // lack of movements.
    EXPECT_TRUE(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbID_Movimento")).isEmpty()) << "no write-offs without the detail option";
    EXPECT_TRUE(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlTotal_Geral")).contains(QStringLiteral("Total Geral")));
    // 100 + 50 + 30 + 20 = 200. The payable of 70 would have made it 270.
    EXPECT_TRUE(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlGeral_Titulo_Valor")).contains(QStringLiteral("200,00")));
}

// Prints twice from the same window, first with a billing third party listed and then without,
// keeping the range, the grouping and the sort.
TEST_F(RelatorioTitulos, AListedBillingThirdParty_KeepsOnlyItsTitles_AndTheDetailPrintsWriteOffs)
{
    auto w = abrir(2);
    marco(*w);
    // The billing list is on a tab of its own, which is brought to the front before its button is
    // clicked.
    w->pcFiltros->setCurrentWidget(w->tsTerceiro_Cobranca);
    acrescentarTerceiro(w->btnProcura_Terceiro_de_Cobranca, 12, "JOAO DA SILVA", "12345678909");
    // An ASSERT, because the next line reads a field of the current row and makes no sense without
    // one.
    ASSERT_EQ(w->RxMDPG_Terceiro_Cobranca_Selecionado.recordCount(), 1);
    EXPECT_EQ(w->RxMDPG_Terceiro_Cobranca_Selecionado.fieldByName("Tipo_de_Pessoa")->asString(), QStringLiteral("F"));
    w->rbAgrupar_Emissao->click();
    w->rbOrdenar_Vencimento->setChecked(true);
    const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
    // Only title 2 names 12 as its billing third party. Title 3 belongs to 12 itself but has no
    // billing third party, so the inner join drops it.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbNumero_Titulo")), QStringList{QStringLiteral("102/01")});

    // Without the billing filter, with the detail option: title 1's write-off under it.
    w->RxMDPG_Terceiro_Cobranca_Selecionado.emptyDataSet();
    // The option is ticked by hand here. Without a payment range nothing else would tick it.
    w->cbDetalhar_Operacoes_Baixa->setChecked(true);
    const vx::report::PageModel todas = Paginas_da_Previa(w->btnImprimir);
    // The only movement in the data wrote off title 1, so its number appears once, whatever the
    // number of titles listed.
    EXPECT_EQ(Textos_das_Paginas(todas.pages(), QStringLiteral("qrdbID_Movimento")), QStringList{QStringLiteral("1")});
    const QStringList grupos = Textos_das_Paginas(todas.pages(), QStringLiteral("qrdbCampo_para_Agrupamento"));
    // Title 1 was issued last, on the 5th, so an order by id would have put its group first.
    EXPECT_EQ(grupos, (QStringList{"01/03/2024", "02/03/2024", "03/03/2024", "05/03/2024"})) << "groups in date order";
}

TEST_F(RelatorioTitulos, FundingRequests_PrintAsSV_AndAnEmptyRunSaysSo)
{
    auto w = abrir(1);
    marco(*w);
    // The click makes the window choose the grouping by due date and the sort by third party, and
    // lock the filter tabs, as the next three lines check.
    click(w->cbSolicitacao_Verba_Contas_a_Pagar);
    EXPECT_TRUE(w->rbAgrupar_Vencimento->isChecked());
    EXPECT_TRUE(w->rbOrdenar_Terceiro->isChecked());
    EXPECT_FALSE(w->pcFiltros->isEnabled());
    const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
    const QStringList terceiros = Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbNome_Fantasia"));
    // Title 5 and request 900 both fall on 12 March and so share one group. The request has no
    // third party, and "SV" stands in its place.
    EXPECT_EQ(terceiros, (QStringList{"VANDRELUX", "SV"}));
    EXPECT_TRUE(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbDescr_Especie_Titulo")).contains(QStringLiteral("Sol. de Verba")));
    // The second value is empty because a request has no title number. Its line is still there, in
    // the same place as "SV" above.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbNumero_Titulo")), (QStringList{"105/01", ""}));

    // No title and no request has a date in 2025. The requests are still ticked, so both sources
    // have to come back empty.
    w->edtVencimento_Inicial->setDate(QDate(2025, 1, 1));
    w->edtVencimento_Final->setDate(QDate(2025, 1, 31));
    messages.expect(Information, "Não existem informações a serem impressas com estes parâmetros");
    click(w->btnImprimir);
    messages.verify();
}

TEST_F(RelatorioTitulos, Lists_AccountsNeedAGroup_ThirdPartiesTwice_TwoRowsGoTogether)
{
    auto w = abrir(2);
    // The accounts are on the fourth tab. No group has been chosen in the new window, so the
    // button must answer with the message and not with a search.
    w->pcFiltros->setCurrentIndex(3);
    messages.expect(Information, "Para Selecionar uma Conta, é Necessário ter\nSelecionado Pelo Menos um Grupo de Contas");
    click(w->btnProcura_Conta);
    messages.verify();
    w->pcFiltros->setCurrentIndex(0);
    acrescentarTerceiro(w->btnProcura_Terceiro, 10, "VANDRELUX CLIENTE LTDA", "12345678000195");
    // The same third party is added again on purpose: the list takes it as a second row, which
    // gives the deletion below two rows to remove.
    acrescentarTerceiro(w->btnProcura_Terceiro, 10, "VANDRELUX CLIENTE LTDA", "12345678000195");
    acrescentarTerceiro(w->btnProcura_Terceiro, 12, "JOAO DA SILVA", "12345678909");
    ASSERT_EQ(w->RxMDPG_Terceiro_Selecionado.recordCount(), 3);
    w->RxMDPG_Terceiro_Selecionado.first();
    // The bookmark is taken while the cursor is on the first row, since moving on changes what
    // bookmark() returns.
    const vx::Bookmark primeiro = w->RxMDPG_Terceiro_Selecionado.bookmark();
    w->RxMDPG_Terceiro_Selecionado.next();
    // The selection is the first row and the current second one, the two entries of third party
    // 10.
    w->dbgTerceiro->setSelectedBookmarks({primeiro, w->RxMDPG_Terceiro_Selecionado.bookmark()});
    click(w->btnApagar_Terceiro);
    ASSERT_EQ(w->RxMDPG_Terceiro_Selecionado.recordCount(), 1);
    // The cursor is placed again because the deletion may have left it anywhere. The row that
    // remains must be the person, the only one not selected.
    w->RxMDPG_Terceiro_Selecionado.first();
    EXPECT_EQ(w->RxMDPG_Terceiro_Selecionado.fieldByName("CNPJ_CPF")->asString(), QStringLiteral("12345678909"));
}
