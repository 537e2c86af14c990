// The receivable titles report for commissions: the window's checks in their order, the
// representative list, the selects (the representative by CNPJ/CPF, the invoice of the title's
// own company) and the printed pages on the stand-in server: the summary's one line per
// representative, third party and species (titles without one under an empty name), the detail
// under each third party with the product families of its invoice, and who printed it.

#include "client/finance/Relatorio_de_Comissoes.h"
#include "client/finance/UfrmFI_Relatorio_de_Titulos_Comissoes.h"
#include "client/finance/UrptFI_Relatorio_de_Titulos_Comissoes.h"
#include "client/shell/Abrir_Tabela.h"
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

// Companies 1 and 2 of group 1. Representatives 1 and 2 are one person registered in both
// companies under one CNPJ; 3 is another. Invoice 500 of company 1 (representative 1) has
// items of types CHAPA, BOBINA and CHAPA again; invoice 500 of company 2, to the same customer on
// the same day (representative 3), one of type TIRA; 501 (representative 2) to a person; 502
// (representative 3) has no items. Receivable titles 1 to 6 of March 2024 (5 of no invoice, 6
// of company 2's invoice), a payable 7 and a receivable 8 due in April.
const QString kTitulos_Comissoes = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste ', 'teste', 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Um');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, CNPJ_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz Ltda', 'MATRIZ', '11111111000191', 'S', 1), (2, 'Filial Ltda', 'FILIAL', '22222222000191', 'S', 1);
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, 'Série 1', '2020-01-01'), (2, 2, 'Série 1', '2020-01-01');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa) VALUES
  (10, 1, 'ALFA', 'METALURGICA ALFA LTDA', '12345678000195', 'J'),
  (12, 1, 'JOAO', 'JOAO DA SILVA', '12345678909', 'F');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Tipo_de_Pessoa, CNPJ_CPF_Representante) VALUES
  (1, 1, 'Carlos Menezes', 'J', '11222333000181'), (2, 2, 'Carlos Menezes', 'J', '11222333000181'),
  (3, 1, 'Paula Souza', 'J', '99888777000166');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, Descricao_Tipo_Produto) VALUES (10, 'CHAPA'), (11, 'BOBINA'), (12, 'TIRA');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 10), (2, 11), (3, 10), (4, 12);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Representante, Data_Emissao_NF_Fat) VALUES
  (1, 500, 1, 10, 1, '2024-03-05 00:00:00'), (2, 500, 2, 10, 3, '2024-03-05 00:00:00'), (1, 501, 1, 12, 2, '2024-03-06 00:00:00'), (1, 502, 1, 10, 3, '2024-03-07 00:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat) VALUES
  (1, 500, 1, 1, 1), (1, 500, 2, 1, 2), (1, 500, 3, 1, 3), (2, 500, 1, 2, 4), (1, 501, 1, 1, 1);
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicata'), (5, 'Titulo a Pagar');
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, ID_Status_Titulo, Numero_Documento, Data_Emissao, Data_Vencimento,
  FI_Numero_Titulo, FI_Parcela_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor) VALUES
  (1, 1, 10, 1, 1, 500, '2024-03-05 00:00:00', '2024-03-20 00:00:00', '500', '01', 100.10, 100.10, 1, 1, 2, 2, 0),
  (2, 1, 10, 1, 1, 500, '2024-03-05 00:00:00', '2024-03-25 00:00:00', '500', '02', 100.20, 60, 0, 0, 0, 0, 0.50),
  (3, 1, 12, 1, 1, 501, '2024-03-06 00:00:00', '2024-03-21 00:00:00', '501', '01', 50, 50, 0, 0, 0, 0, 0),
  (4, 1, 10, 1, 1, 502, '2024-03-07 00:00:00', '2024-03-22 00:00:00', '502', '01', 70, 70, 0, 0, 0, 0, 0),
  (5, 1, 10, 1, 1, 999, '2024-03-08 00:00:00', '2024-03-23 00:00:00', '999', '01', 30, 30, 0, 0, 0, 0, 0),
  (6, 2, 10, 1, 1, 500, '2024-03-05 00:00:00', '2024-03-24 00:00:00', '500', '01', 40, 40, 0, 0, 0, 0, 0),
  (7, 1, 10, 5, 1, 500, '2024-03-05 00:00:00', '2024-03-20 00:00:00', '700', '01', 500, 500, 0, 0, 0, 0, 0),
  (8, 1, 10, 1, 1, 500, '2024-03-05 00:00:00', '2024-04-20 00:00:00', '500', '03', 900, 900, 0, 0, 0, 0, 0);
)");

// "..." of the representatives, the search answering with the given one.
void Escolher_Representante(TfrmFI_Relatorio_de_Titulos_Comissoes &w, int id, const char *nome)
{
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Representante"));
    Modals modals;
    modals.expect(QStringLiteral("TfrmProcura_Representante"), [&](QWidget &j) {
        // Only the id and the name come back. The CNPJ, by which the titles are filtered, is
        // looked up from the id in the select.
        j.setProperty("Representante_Selecionado", id);
        j.setProperty("Descricao_Representante_Selecionado", QString::fromUtf8(nome));
    });
    click(w.btnProcura_Representante);
    // Verified here, so that a search that didn't open fails in this step and not later as a
    // puzzling difference in the pages.
    modals.verify();
}

// The constructor runs again for each TEST_F. The select test and the demo test are plain TESTs
// and don't use these rows.
class RelatorioComissoes : public RegistroTeste {
protected:
    RelatorioComissoes() : RegistroTeste(kTitulos_Comissoes)
    {
        session.server.grant({QStringLiteral("FI_Relatorio_de_Titulos_Contas_a_Receber_Comissoes")});
        // Company 2 has to be allowed as well, since title 6 and its invoice belong to it and the
        // summary prints both companies.
        session.server.allowCompanies({1, 2});
    }

    // Opens the window with March 2024 as the due range and everything else as the window sets it.
    // A test that needs other choices changes them afterwards.
    std::unique_ptr<TfrmFI_Relatorio_de_Titulos_Comissoes> abrir()
    {
        auto w = vx::WindowRegistry::instance().create<TfrmFI_Relatorio_de_Titulos_Comissoes>(
            QStringLiteral("TfrmFI_Relatorio_de_Titulos_Comissoes"), &session.main());
        showWindow(w.get());
        // The dates are set after showing, so nothing the window does on showing can replace them.
        // The range leaves out title 8, due on 20 April.
        w->edtVencimento_Inicial->setDate(QDate(2024, 3, 1));
        w->edtVencimento_Final->setDate(QDate(2024, 3, 31));
        return w;
    }

};

} // namespace

// Checks the text of the selects only, with no window or session. It goes from the shared title
// filters to the representative filter and then to the product families.
TEST(RelatorioDeComissoes, TheRepresentativeGoesByCNPJ_TheFamiliesByTheTitlesOwnInvoice)
{
    Escolhas_de_Comissoes e;
    // The choices hold a set of title choices inside them, as used by the titles report, and the
    // representatives are kept beside it.
    e.Titulos.Especies = {1, 8};
    e.Titulos.Aberto = true;
    e.Titulos.Empresa_Atual = 1;
    e.Titulos.Vencimento_Inicial = QDate(2024, 3, 1);
    e.Titulos.Vencimento_Final = QDate(2024, 3, 31);
    const QString todos = Sentenca_Comissoes_Resumido(e);
    // The title choices must reach this report with the same rules as in the titles report, such
    // as a due range that runs to 23:59:59 and exchange operations hidden unless asked for.
    for (const char *t : {"A.ID_Especie_Titulo In (1, 8)", "A.ID_Status_Titulo In (1)", "A.ID_Empresa = 1",
                          "A.Data_Vencimento Between '20240301' and '20240331 23:59:59'", "A.ID_Troca Is Null", " Order By X.ID_Empresa"})
        EXPECT_TRUE(todos.contains(QLatin1String(t))) << t << "\n" << todos.toStdString();
    // A filter left in with an empty list would drop the titles that have no invoice, which the
    // summary has to show.
    EXPECT_FALSE(todos.contains(QStringLiteral("Exists"))) << "no representative listed: every title";
    e.Representantes = {1, 4};
    // The chosen ids are turned into their CNPJ and compared with the CNPJ of the invoice's
    // representative. Choosing id 1 in the test rows thus also finds invoices under id 2,
    // registered with the same 11222333000181.
    const QString filtro = Filtro_Representantes_dos_Titulos(e.Representantes);
    EXPECT_TRUE(filtro.contains(QStringLiteral("R.CNPJ_CPF_Representante In (Select L.CNPJ_CPF_Representante From PG_Representante L"
                                               " Where L.ID_Representante In (1, 4)")))
        << filtro.toStdString();
    // The detail must carry the very same text, so that both tests of the filter speak of one
    // rule.
    EXPECT_TRUE(Sentenca_Comissoes_Detalhado(e).contains(filtro));
    // An invoice number is not enough to find the invoice: number 500 exists in both companies, so
    // the company and the third party have to match too.
    EXPECT_TRUE(Sentenca_Familias_do_Titulo(7).contains(QStringLiteral("N.ID_Empresa = A.ID_Empresa and N.ID_Terceiro = A.ID_Terceiro")));
}

// Runs through the checks in order up to the one that only the detail has, and then tests how the
// two exchange boxes depend on each other.
TEST_F(RelatorioComissoes, ChecksInOrder_TheDetailNeedsARepresentative)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Relatório de Títulos à Recber (Comissões)"));
    // The summary is the choice on opening, so the representative isn't asked for until the detail
    // is chosen in the last step.
    EXPECT_TRUE(w->rbResumido->isChecked());
    EXPECT_EQ(w->btnProcura_Representante->toolTip(), QStringLiteral("Procurar"));
    EXPECT_FALSE(w->btnImprimir->icon().isNull());
    for (QCheckBox *c : w->findChildren<QCheckBox *>())
        c->setChecked(false);
    // The dates filled in by abrir() would count as a criterion, so they go as well as the ticks.
    // Otherwise the first message couldn't come.
    w->edtVencimento_Inicial->clearDate();
    w->edtVencimento_Final->clearDate();
    // Each step makes one change and names the message it must lead to. The changes add up on the
    // same window, so a step relies on all those before it.
    const struct {
        std::function<void()> mudar;
        const char *mensagem;
    } passos[] = {
        {[] {}, "Deve ser informado algum Critério de Seleção!"},
        {[&] { w->cbTodas_as_Filiais->setChecked(true); }, "Necessário Informar o Tipo de Título à Receber"},
        {[&] { w->cbAviso_Credito_CR->setChecked(true); }, "Necessário Informar a Situação do Título"},
        {[&] {
             // The situation answers the previous message, and an issue date without its end
             // brings on the next one.
             w->cbTitulo_Baixado->setChecked(true);
             w->edtEmissao_Inicial->setDate(QDate(2024, 3, 1));
         },
         "Necessário Informar o Período a ser Impresso"},
        {[&] {
             // Completing the range satisfies the period check. The detail with an empty list of
             // representatives is then all that is wrong.
             w->edtEmissao_Final->setDate(QDate(2024, 3, 31));
             w->rbDetalhado->setChecked(true);
         },
         "Para impressão do relatório detalhado é necessário selecionar pelo menos um representante!"},
    };
    for (const auto &p : passos) {
        // The change is made before the message is announced, so only the click on print can
        // account for the message.
        p.mudar();
        messages.expect(Information, p.mensagem);
        click(w->btnImprimir);
        messages.verify();
    }
    // One representative is enough for the detail, and now that nothing is missing the check must
    // pass.
    Escolher_Representante(*w, 3, "Paula Souza");
    EXPECT_TRUE(w->Validar_Parametros());
    // The credit notice, ticked in the third step, is the only kind left, so nothing of the
    // window's starting kinds may remain.
    EXPECT_EQ(w->Escolhas().Titulos.Especies, QList<int>{4});

    // Showing only exchange operations implies showing them, so the other box is ticked and
    // locked. Both have to be clicked and not set, since setChecked emits no clicked signal.
    click(w->cbSomente_Operacoes_Troca);
    EXPECT_TRUE(w->cbMostrar_Operacoes_Troca->isChecked());
    EXPECT_FALSE(w->cbMostrar_Operacoes_Troca->isEnabled());
    // The second click takes the choice back, and the other box must be free again.
    click(w->cbSomente_Operacoes_Troca);
    EXPECT_TRUE(w->cbMostrar_Operacoes_Troca->isEnabled());
}

// Prints the summary as the window opens, with no representative chosen, and compares whole lists,
// so an extra, missing or misplaced line fails.
TEST_F(RelatorioComissoes, Summary_OneLinePerRepresentativeThirdPartyAndSpecies_TitlesWithoutOneUnderAnEmptyName)
{
    auto w = abrir();
    const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
    // Gives the values of one report item over all the pages, in printed order. The same position
    // in two lists therefore means the same line when both items are printed once per line.
    const auto textos = [&](const char *item) { return Textos_das_Paginas(paginas.pages(), QString::fromLatin1(item)); };
    // value(0) gives an empty text when the list is empty, so a missing title shows up as a failed
    // comparison and not as a crash.
    EXPECT_EQ(textos("qrlTitulo_Relatorio").value(0), QStringLiteral("Relatório de Títulos à Receber (Comissões) - Resumido"));
    EXPECT_EQ(textos("qrdbRazao_Social_Empresa"), (QStringList{"Matriz Ltda", "Filial Ltda"}));
    EXPECT_EQ(textos("qrlTipo_Agrupamento").value(0), QStringLiteral("Representante : "));
    // Company 1 has the empty name of title 5, then Carlos Menezes and Paula Souza. Paula Souza
    // comes again under company 2 for title 6, because the groups start anew with each company.
    EXPECT_EQ(textos("qrdbNome_Razao_Representante"), (QStringList{"", "Carlos Menezes", "Paula Souza", "Paula Souza"}));
    // The five lines are title 5, titles 1 and 2 together, title 3, title 4 and title 6. The
    // values are the short names, whatever the item is called.
    EXPECT_EQ(textos("qrdbRazao_Social_Terceiro"), (QStringList{"ALFA", "ALFA", "JOAO", "ALFA", "ALFA"}));
    // Titles 1 and 2 in one line; title 3 of the second registration under the same name.
    EXPECT_EQ(textos("qrdbTitulo_Valor"), (QStringList{"30,00", "200,30", "50,00", "70,00", "40,00"}));
    // Position 1 is the joined line of titles 1 and 2: 100.10 + 60 = 160.10. Title 2 is partly
    // paid, so the balance differs from the 200.30 of the values.
    EXPECT_EQ(textos("qrdbTitulo_Saldo").value(1), QStringLiteral("160,10"));
    EXPECT_EQ(textos("qrdbAbatimento_Valor").value(1), QStringLiteral("0,50"));
    // Company 1 adds up to 30 + 200.30 + 50 + 70 = 350.30. The payable of 500 and the title of 900
    // due in April must not be in it.
    EXPECT_EQ(textos("qrlEmpresa_Titulo_Valor"), (QStringList{"350,30", "40,00"}));
    // The general total joins both companies: 350.30 + 40 = 390.30.
    EXPECT_EQ(textos("qrlGeral_Titulo_Valor"), QStringList{QStringLiteral("390,30")});
    // The name in the table ends with a blank, and the printed line must not.
    EXPECT_EQ(textos("qrlImpresso_Por").value(0), QStringLiteral("Impresso por : Usuário de Teste"));
}

// Prints the detail twice, for one representative and then for another, to test that the filter
// joins the registrations of one CNPJ while the families stay with each title's own invoice.
TEST_F(RelatorioComissoes, Detail_OneCNPJTwoRegistrations_FamiliesOfTheOwnInvoice_ThePersonsCPF)
{
    auto w = abrir();
    w->rbDetalhado->setChecked(true);
    // Only registration 1 is chosen. Title 3 was sold under registration 2 and has to come along
    // through the shared CNPJ.
    Escolher_Representante(*w, 1, "Carlos Menezes");
    const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
    const auto textos = [&](const char *item) { return Textos_das_Paginas(paginas.pages(), QString::fromLatin1(item)); };
    EXPECT_EQ(textos("qrlTitulo_Relatorio").value(0), QStringLiteral("Relatório de Títulos à Receber (Comissões) - Detalhado"));
    // The detail groups by third party, where the summary groups by representative.
    EXPECT_EQ(textos("qrlTipo_Agrupamento").value(0), QStringLiteral("Terceiro : "));
    // The groups are in order of name, so JOAO comes first though his title has a higher id than
    // the first two of the other customer.
    EXPECT_EQ(textos("qrdbCampo_para_Agrupamento"),
              (QStringList{"JOAO DA SILVA - CPF: 123.456.789-09", "METALURGICA ALFA LTDA - CNPJ: 12.345.678/0001-95"}));
    // Title 3 was invoiced under the other registration of the chosen representative's CNPJ.
    EXPECT_EQ(textos("qrdbNumero_Titulo"), (QStringList{"501/01", "500/01", "500/02"}));
    // Each of the three titles prints its representative, and both registrations carry the same
    // name.
    EXPECT_EQ(textos("qrdbNome_Razao_Representante"), QStringList(3, QStringLiteral("Carlos Menezes")));
    // Company 2's invoice 500 (TIRA) adds nothing to company 1's.
    EXPECT_EQ(textos("qrlFamilia_Produtos"), (QStringList{"CHAPA", "BOBINA/CHAPA", "BOBINA/CHAPA"}));
    // 50 + 100.10 + 100.20 = 250.30, the three titles of this CNPJ and no others.
    EXPECT_EQ(textos("qrlGeral_Titulo_Valor"), QStringList{QStringLiteral("250,30")});

    // The other representative: an invoice without items gives a blank line; company 2's title
    // takes company 2's invoice.
    w->RxMDPG_Representante_Selecionado.emptyDataSet();
    // The list has just been emptied because the search adds to it. Carlos Menezes would otherwise
    // still be chosen along with Paula Souza.
    Escolher_Representante(*w, 3, "Paula Souza");
    const vx::report::PageModel outra = Paginas_da_Previa(w->btnImprimir);
    // Title 4 belongs to company 1 and title 6 to company 2. Here 500/01 is company 2's title,
    // although company 1 has one of the same number.
    EXPECT_EQ(Textos_das_Paginas(outra.pages(), QStringLiteral("qrdbNumero_Titulo")), (QStringList{"502/01", "500/01"}));
    // Invoice 502 has no items, and its line is printed blank and not left out. TIRA comes only
    // from company 2's invoice 500.
    EXPECT_EQ(Textos_das_Paginas(outra.pages(), QStringLiteral("qrlFamilia_Produtos")), (QStringList{"", "TIRA"}));

    // No title is due in January 2025, so the run must end in the message. The representative is
    // still chosen, so the earlier checks pass.
    w->edtVencimento_Inicial->setDate(QDate(2025, 1, 1));
    w->edtVencimento_Final->setDate(QDate(2025, 1, 31));
    messages.expect(Information, "Não existem informações a serem impressas com estes parâmetros");
    click(w->btnImprimir);
    messages.verify();
}

// Works on the report without the window. The window demands a representative for the detail, and
// a title with no invoice has none, so it could never be reached that way.
TEST_F(RelatorioComissoes, Detail_ATitleWithoutAnInvoiceGetsABlankFamilyLine)
{
    Escolhas_de_Comissoes e;
    e.Titulos.Especies = {1};
    e.Titulos.Aberto = true;
    e.Titulos.Empresa_Atual = 1;
    // One day serves as both ends of the range. Title 5 is the only one due on 23 March, so the
    // pages hold a single title.
    e.Titulos.Vencimento_Inicial = e.Titulos.Vencimento_Final = QDate(2024, 3, 23);
    TrptFI_Relatorio_de_Titulos_Comissoes relatorio;
    // The report's table has to be filled before its pages are asked for, which the print button
    // otherwise sees to.
    Abrir_Tabela(relatorio.cdsFI_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), Sentenca_Comissoes_Detalhado(e));
    const vx::report::PageModel paginas = relatorio.Paginas();
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbNumero_Titulo")), QStringList{QStringLiteral("999/01")});
    // The expected list has one empty text and isn't an empty list: the line is printed, with
    // nothing in it.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbNome_Razao_Representante")), QStringList{QString()});
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlFamilia_Produtos")), QStringList{QString()});
}

// The demo's August: Sul Representações' two registrations (one CNPJ) sold to Estamparia Gama in
// both companies; the invoice of company 1 has chapas and bobinas, company 2's of the same number
// chapas only.
TEST(RelatorioComissoesDemo, BothRegistrationsOfOneRepresentative_EachInvoiceItsOwnFamilies)
{
    // The demo data takes the place of the rows above, so this test makes its own session.
    ClientSession session;
    session.loadDemo();
    // The window is declared after the session and so goes first. It is a child of the session's
    // main window, which would otherwise delete it while the pointer still owned it.
    auto w = std::make_unique<TfrmFI_Relatorio_de_Titulos_Comissoes>(&session.main());
    showWindow(w.get());
    // The demo's titles are picked by issue date. The due range stays empty, as one complete range
    // is enough.
    w->edtEmissao_Inicial->setDate(QDate(2026, 8, 17));
    w->edtEmissao_Final->setDate(QDate(2026, 8, 19));
    w->rbDetalhado->setChecked(true);
    // One of the two registrations is chosen, and the titles of both must be printed.
    Escolher_Representante(*w, 2, "Sul Representações Comerciais Ltda");
    const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
    // The number 00090931/01 comes twice because each company issued an invoice of that number.
    // The first two lines are the parcels of company 1.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbNumero_Titulo")), (QStringList{"00090931/01", "00090931/02", "00090931/01"}));
    // The families are in order of name with a slash between them. The last line has only chapas,
    // so company 1's bobinas haven't reached the title of the same number in company 2.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlFamilia_Produtos")),
              (QStringList{"Bobina Laminada a Frio/Chapa Laminada a Frio", "Bobina Laminada a Frio/Chapa Laminada a Frio", "Chapa Laminada a Frio"}));
    // One heading for each company, which confirms that the two equal numbers stand in separate
    // sections.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbRazao_Social_Empresa")).size(), 2);

    // The summary lists every title of the period, the ones of no invoice under an empty name.
    w->rbResumido->setChecked(true);
    // The summary needs no representative. Left in the list, the chosen one would hide the titles
    // of the others and those without an invoice.
    w->RxMDPG_Representante_Selecionado.emptyDataSet();
    const vx::report::PageModel resumo = Paginas_da_Previa(w->btnImprimir);
    const QStringList representantes = Textos_das_Paginas(resumo.pages(), QStringLiteral("qrdbNome_Razao_Representante"));
    // Only the presence of these names is checked, not the whole list, so their order and how
    // often they are repeated don't matter here.
    for (const char *r : {"", "Carlos Menezes", "Paulo Andrade", "Sul Representações Comerciais Ltda"})
        EXPECT_TRUE(representantes.contains(QString::fromUtf8(r))) << r << ": " << representantes.join('|').toStdString();
}
