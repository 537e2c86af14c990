// The contacts' dialogs: the contact search's select (criteria, the representative rule,
// periods and typed names as literals), the contact analysis by period, status and
// representative with its count, and the customer search through the representative's twin in
// the chosen company.

#include "client/sales/UfrmProcura_VD_Contato.h"
#include "client/sales/UfrmVD_Contato.h"
#include "client/sales/UfrmVD_Contato_Analise.h"
#include "client/sales/UfrmVD_Contato_Busca_Terceiro.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "tests/support/PgCluster.h"
#include "tests/support/SchemaDatabases.h"

#include "platform/format/EditMask.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "server/commands/Commands.h"
#include "server/core/Database.h"
#include "server/core/ServerCore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Representatives 7 and 17 have the same CNPJ, which makes them twins in companies 1 and 2; 8 has
// no twin. Customer 102 is recorded in company 2 but linked to 7, and 103 is a person linked to
// both 7 and 8. Contacts 24 and 25 lie one second apart around midnight, 21 has an apostrophe and
// a long text, and 26 belongs to company 2 so that it should never be found from company 1.
const QString kProcurasFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Nome_Fantasia_Empresa) VALUES (1, 55, 'Matriz'), (2, 55, 'Filial Sul');
INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51) VALUES (1, NULL), (2, 1);
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, CNPJ_CPF_Representante) VALUES
  (7, 1, 'Sul Repr.', '11222333000181'), (17, 2, 'Sul Repr. Filial', '11222333000181'), (8, 1, 'Andrade', '11144477735');
INSERT INTO PG_Tipo_Terceiro (ID_Tipo_Terceiro, Descricao_Tipo_Terceiro) VALUES (1, 'Cliente'), (2, 'Fornecedor');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF, Nr_Inscricao_SUFRAMA,
  ID_Terceiro_Entrega) VALUES
  (100, 1, 'Alfa', 'Forjaria Alfa Ltda', 'J', '45678912000155', NULL, 101),
  (101, 2, 'Alfa Sul', 'Forjaria Alfa Sul Ltda', 'J', '45678912000236', '', NULL),
  (102, 2, 'Amazonia', 'Chapas da Amazonia Ltda', 'J', '32165498000139', '200123456', NULL),
  (103, 1, 'Joao', 'Joao Ferreira', 'F', '12345678909', NULL, NULL);
INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (100, 1), (101, 1), (102, 2), (103, 1);
INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante) VALUES (100, 7), (101, 17), (102, 7), (103, 8), (103, 7);
INSERT INTO VD_Status_Contato (ID_Status_Contato, Descricao_Status_Contato) VALUES
  (1, 'Aberto'), (2, 'Cotação Realizada'), (3, 'Retorno Agendado'), (4, 'Encerrado');
INSERT INTO VD_Contato (ID_Contato, ID_Empresa, ID_Representante, ID_Terceiro, Razao_Social_do_Cliente, Municipio_do_Cliente,
  Descricao_Geral_do_Contato, Data_Inclusao, ID_Status_Contato, Data_Para_Futuro_Retorno) VALUES
  (21, 1, 7, NULL, 'Serralheria D''AVILA', 'Diadema', 'Uma descrição bem longa que passa dos sessenta caracteres do quadro da análise',
   '2024-05-10 09:00:00', 1, NULL),
  (22, 1, 7, 100, NULL, NULL, 'Retornar', '2024-05-10 16:00:00', 3, '2024-05-12 00:00:00'),
  (23, 1, 8, NULL, 'Metalurgica Gama', 'Maua', 'Sem demanda', '2024-05-09 23:00:00', 4, NULL),
  (24, 1, 7, NULL, 'Caldeiraria Sul', 'Diadema', 'Visita', '2024-03-01 23:59:59', 1, NULL),
  (25, 1, 7, NULL, 'Caldeiraria Norte', 'Diadema', 'Visita', '2024-03-02 00:00:00', 1, NULL),
  (26, 2, 7, NULL, 'Outra Empresa', 'Curitiba', 'Visita', '2024-05-10 09:30:00', 1, NULL);
)");

// Shared by the tests of the three dialogs. The user's rights are set with usuario, and a select
// that a dialog only builds is run with contatosDe, so the tests judge the rows it finds more than
// its wording.
class Procuras : public RegistroTeste {
protected:
    Procuras() : RegistroTeste(kProcurasFixture)
    {
        session.server.grant({"VD_Contato"});
        // The chosen company's customers: the user may enter every company.
        session.server.allowCompanies({1, 2, 3});
    }
    // The contacts window some tests stand in for is registered again for the next tests.
    ~Procuras() override
    {
        vx::registerWindow<TfrmVD_Contato>(QStringLiteral("TfrmVD_Contato"));
        vx::registerWindow<TfrmVD_Contato_Busca_Terceiro>(QStringLiteral("TfrmVD_Contato_Busca_Terceiro"));
    }

    // Sets the three things that decide which representatives a user may see: an own one, linked
    // ones, or behaviour 12. Old behaviours are deleted first, so a second call in a test replaces
    // the user completely.
    void usuario(int representante, const char *vinculados, bool comportamento12)
    {
        session.main().ID_Representante_Atual = representante;
        session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QString::fromLatin1(vinculados);
        session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento"));
        if (comportamento12)
            session.server.exec(Comportamentos_Usuario({12}));
    }

    // Runs the sentence on the test server, so invalid SQL shows up here. It reads only the first
    // column, which must be the contact number, and keeps the row order.
    QStringList contatosDe(const QString &sentenca)
    {
        QStringList ids;
        for (const auto &linha : session.server.core().select(sentenca).rows)
            ids << QString::number(linha[0].toInt());
        return ids;
    }

    Modals modals;
};

} // namespace

// ---- Contact search ----

TEST_F(Procuras, ProcuraContato_SemCriterio_MesmoComRepresentante_NaoFiltra)
{
    // Behaviour 12 without an own representative opens the choice of representative, which the
    // test needs to show that this choice alone does not count as a criterion.
    usuario(0, "", true);
    JanelaSubstituta representantes(QStringLiteral("TfrmProcura_Representante"));
    TfrmProcura_VD_Contato w(&session.main());
    showWindow(&w);
    EXPECT_TRUE(w.btnProcurar_Representante->isEnabled());
    messages.expect(Information, "Deve informar algum Critério de Seleção!");
    click(&w, "btnFiltrar");
    messages.verify();
    modals.expect("TfrmProcura_Representante", [](QWidget &j) {
        j.setProperty("Representante_Selecionado", 7);
        j.setProperty("Descricao_Representante_Selecionado", QStringLiteral("Sul Repr."));
        accept(j);
    });
    click(w.btnProcurar_Representante);
    modals.verify();
    EXPECT_EQ(w.edtRepresentante->text(), "Sul Repr.");
    messages.expect(Information, "Deve informar algum Critério de Seleção!");
    click(&w, "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w.isVisible());
    // An empty sentence together with an open window means that nothing was accepted, so a caller
    // can't take a refused search for a filter.
    EXPECT_TRUE(w.Sentenca_SQL.isEmpty());

    typeText(&w, "edtMunicipio", "diadema");
    click(&w, "btnFiltrar");
    EXPECT_FALSE(w.isVisible());
    // The lower-case text finds 'Diadema'. 22 is left out because it has no typed city, 23 by its
    // city, and 26 by both city and company.
    EXPECT_EQ(contatosDe(w.Sentenca_SQL), QStringList({"21", "24", "25"}));
    // Callers open the dialog by its registered name and read the result as a property, so the
    // property must give the same text as the member.
    EXPECT_EQ(w.property("Sentenca_SQL").toString(), w.Sentenca_SQL);
}

TEST_F(Procuras, ProcuraContato_UsuarioSemRepresentantes_FiltroNaoDisponivel)
{
    usuario(0, "", false);
    TfrmProcura_VD_Contato w(&session.main());
    showWindow(&w);
    EXPECT_FALSE(w.btnProcurar_Representante->isEnabled());
    // A valid criterion is given on purpose, so that only the missing representatives can cause
    // the refusal.
    typeText(&w, "edtID_Contato", "21");
    messages.expect(Information, "Filtro não disponível para o usuário atual!");
    click(&w, "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w.Sentenca_SQL.isEmpty());
    EXPECT_TRUE(w.isVisible());
}

// Each search uses a new dialog, so criteria from one can't narrow the next.
TEST_F(Procuras, ProcuraContato_PeriodoDeUmDia_NomeComApostrofo_StatusDepoisContato)
{
    usuario(7, "", false);
    TfrmProcura_VD_Contato w(&session.main());
    showWindow(&w);
    // An own representative is filled in from the start and can't be changed.
    EXPECT_EQ(w.edtRepresentante->text(), "Sul Repr.");
    EXPECT_FALSE(w.btnProcurar_Representante->isEnabled());
    w.dtInclusao_Inicial->setDate(QDate(2024, 3, 1));
    w.dtInclusao_Final->setDate(QDate(2024, 3, 1));
    click(&w, "btnFiltrar");
    EXPECT_TRUE(w.Sentenca_SQL.contains(QStringLiteral("A.Data_Inclusao >= '20240301'")));
    // The last day counts to its final second. Contact 24, at 23:59:59 on 1 March, is found, while
    // 25, at 00:00:00 on 2 March, is not.
    EXPECT_TRUE(w.Sentenca_SQL.contains(QStringLiteral("A.Data_Inclusao <= '20240301 23:59:59'")));
    EXPECT_EQ(contatosDe(w.Sentenca_SQL), QStringList({"24"}));

    TfrmProcura_VD_Contato nome(&session.main());
    showWindow(&nome);
    // The apostrophe must be part of the searched text and must not end the SQL literal. The
    // lower-case spelling still finds D'AVILA.
    typeText(&nome, "edtRazao_Social", "d'avila");
    click(&nome, "btnFiltrar");
    EXPECT_EQ(contatosDe(nome.Sentenca_SQL), QStringList({"21"}));

    TfrmProcura_VD_Contato ordem(&session.main());
    showWindow(&ordem);
    ordem.dtRetorno_Inicial->setDate(QDate(2024, 5, 12));
    ordem.dtRetorno_Final->setDate(QDate(2024, 5, 12));
    click(&ordem, "btnFiltrar");
    EXPECT_EQ(contatosDe(ordem.Sentenca_SQL), QStringList({"22"}));
    TfrmProcura_VD_Contato todos(&session.main());
    showWindow(&todos);
    typeText(&todos, "edtRazao_Social", "a");
    click(&todos, "btnFiltrar");
    // The name is searched in the contact's typed text only. 22 is missing although its registered
    // customer, Forjaria Alfa Ltda, also contains an "a". 23 belongs to representative 8 and 26 to
    // company 2.
    EXPECT_EQ(contatosDe(todos.Sentenca_SQL), QStringList({"21", "24", "25"})) << "representative 7 only, by status then number";
}

TEST_F(Procuras, ProcuraContato_ClienteCadastradoPelaBuscaDoProprioRepresentante)
{
    usuario(7, "", false);
    JanelaSubstituta busca(QStringLiteral("TfrmVD_Contato_Busca_Terceiro"));
    TfrmProcura_VD_Contato w(&session.main());
    showWindow(&w);
    modals.expect("TfrmVD_Contato_Busca_Terceiro", [](QWidget &j) { reject(j); });
    click(w.btnProcura_Cliente);
    modals.verify();
    // Contrast with the contacts window, where leaving the customer search without a choice clears
    // the customer.
    EXPECT_EQ(w.edtCliente->text(), "") << "nothing chosen: nothing changes";
    modals.expect("TfrmVD_Contato_Busca_Terceiro", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Representante_Sugerido").toInt(), 7);
        j.setProperty("ID_Terceiro_Selecionado", 100);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Forjaria Alfa Ltda"));
        accept(j);
    });
    click(w.btnProcura_Cliente);
    modals.verify();
    EXPECT_EQ(w.edtCliente->text(), "Forjaria Alfa Ltda");
    click(&w, "btnFiltrar");
    // The chosen customer is enough as a criterion, unlike a chosen representative, and is matched
    // by its number: only 22 has customer 100.
    EXPECT_EQ(contatosDe(w.Sentenca_SQL), QStringList({"22"}));
}

// ---- Contact analysis ----

TEST_F(Procuras, Analise_SemDatasHojeAteAgora_SoInicialFinalHoje_IntervaloInvalido_Total)
{
    // 15:00 lies between contacts 21 (09:00) and 22 (16:00) of the same day, so the end of the
    // default period can be seen in the result.
    FixedClock relogio(QDateTime(QDate(2024, 5, 10), QTime(15, 0)));
    usuario(0, "", true);
    TfrmVD_Contato_Analise w(&session.main());
    showWindow(&w);
    click(&w, "btnFiltrar");
    // With no dates the period runs from midnight to the present moment: 22 is still in the
    // future, and 23 is from the day before.
    EXPECT_EQ(coluna(w.cdsContato_Filtro, "ID_Contato"), QStringList({"21"}));
    EXPECT_EQ(w.lblTotal_Contatos->text(), "1");
    EXPECT_EQ(coluna(w.cdsContato_Filtro, "Descricao_Geral_do_Contato").value(0),
              QStringLiteral("Uma descrição bem longa que passa dos sessenta caracteres do")) << "the first 60 characters";
    EXPECT_EQ(coluna(w.cdsContato_Filtro, "Nome_Razao_Representante"), QStringList({"Sul Repr."}));
    EXPECT_EQ(coluna(w.cdsContato_Filtro, "Descricao_Status_Contato"), QStringList({"Aberto"}));

    w.dtInicial->setDate(QDate(2024, 5, 2));
    click(&w, "btnFiltrar");
    // With only a start the end becomes today, shown in the box and counted as a whole day. That
    // is why 22, at 16:00, now appears although the clock still says 15:00.
    EXPECT_EQ(w.dtFinal->date(), QDate(2024, 5, 10));
    // The order is by the representative's number, not by name: 23 belongs to 'Andrade', number 8,
    // and comes after both contacts of 'Sul Repr.', number 7. The closed 23 is included, as the
    // analysis has no status rule until one is chosen.
    EXPECT_EQ(coluna(w.cdsContato_Filtro, "ID_Contato"), QStringList({"21", "22", "23"})) << "by representative, then inclusion";
    // The column shows the typed name where there is one, and for 22 the trade name of its
    // registered customer.
    EXPECT_EQ(coluna(w.cdsContato_Filtro, "Cliente_Terceiro"), QStringList({"Serralheria D'AVILA", "Alfa", "Metalurgica Gama"}));
    EXPECT_EQ(w.lblTotal_Contatos->text(), "3");

    escolher(w.dblkpStatus_Contato, "Retorno Agendado");
    click(&w, "btnFiltrar");
    EXPECT_EQ(coluna(w.cdsContato_Filtro, "ID_Contato"), QStringList({"22"}));

    w.dtInicial->setDate(QDate(2024, 5, 5));
    w.dtFinal->setDate(QDate(2024, 5, 4));
    messages.expect(Information, "Intervalo de Datas Inválido. Verifique");
    click(&w, "btnFiltrar");
    messages.verify();
    // A refused period also closes the earlier result and sets the count to 0, so old rows are not
    // left standing under the new dates.
    EXPECT_FALSE(w.cdsContato_Filtro.active());
    EXPECT_EQ(w.lblTotal_Contatos->text(), "0");
}

// First the refusal for a user without representatives, then the same open window with a linked
// one, and last the double click that opens a contact and filters again on return.
TEST_F(Procuras, Analise_RegraDoRepresentante_DuploCliqueAbreOContatoEFiltraDeNovo)
{
    FixedClock relogio(QDateTime(QDate(2024, 5, 10), QTime(23, 0)));
    usuario(0, "", false);
    TfrmVD_Contato_Analise w(&session.main());
    showWindow(&w);
    messages.expect(Information, "Filtro não disponível para o usuário atual!");
    click(&w, "btnFiltrar");
    messages.verify();

    // The user changes while the window is open. The next filter already follows the new rule, so
    // the representatives are read when filtering and not kept from the opening.
    usuario(0, "8", false);
    w.dtInicial->setDate(QDate(2024, 5, 1));
    click(&w, "btnFiltrar");
    EXPECT_EQ(coluna(w.cdsContato_Filtro, "ID_Contato"), QStringList({"23"}));

    JanelaSubstituta contatos(QStringLiteral("TfrmVD_Contato"));
    modals.expect("TfrmVD_Contato", [&](QWidget &j) {
        EXPECT_EQ(j.property("ID_Contato_Atual").toInt(), 23);
        session.server.exec(QStringLiteral("INSERT INTO VD_Contato (ID_Contato, ID_Empresa, ID_Representante, Data_Inclusao, "
                                           "ID_Status_Contato) VALUES (27, 1, 8, '2024-05-10 20:00:00', 1)"));
    });
    selectRow(w.dbgContato_Filtro, 0);
    doubleClickCurrent(w.dbgContato_Filtro);
    modals.verify();
    // Both belong to representative 8, so the time of inclusion decides: 9 May before 10 May. The
    // count follows the new result.
    EXPECT_EQ(coluna(w.cdsContato_Filtro, "ID_Contato"), QStringList({"23", "27"}));
    EXPECT_EQ(w.lblTotal_Contatos->text(), "2");
}

// ---- Customer search ----

TEST_F(Procuras, BuscaTerceiro_RepresentanteSugerido_SoEleEBloqueado_SoSeusTerceiros)
{
    usuario(0, "", true);
    TfrmVD_Contato_Busca_Terceiro w(&session.main());
    // Set before the dialog is shown, because the opening loads the representatives and locks the
    // box according to it.
    w.setProperty("ID_Representante_Sugerido", 8);
    showWindow(&w);
    // Behaviour 12 would allow every representative, but a suggested one narrows the list to
    // itself and can't be changed.
    EXPECT_EQ(coluna(w.cdsPG_Representante, "ID_Representante"), QStringList({"8"}));
    EXPECT_FALSE(w.dblkpPG_Representante->isEnabled());
    EXPECT_EQ(coluna(w.cdsPG_Empresa, "ID_Empresa"), QStringList({"1"})) << "registered only in company 1";
    EXPECT_EQ(w.dblkpEmpresa->keyValue().toInt(), 1);
    EXPECT_TRUE(w.dblkpTipo_Terceiro->keyValue().isNull());
    click(&w, "btnFiltrar");
    // The customer type is empty and so does not limit the search; 103 is the only customer linked
    // to representative 8.
    EXPECT_EQ(coluna(w.cdsPG_Terceiro, "ID_Terceiro"), QStringList({"103"}));

    // A message of the dialog itself does not close it.
    w.dblkpEmpresa->setKeyValue(vx::Value());
    messages.expect(Information, "Deve informar a Empresa de Seleção");
    click(&w, "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Procuras, BuscaTerceiro_SemAcesso_AvisaEFecha)
{
    usuario(0, "", false);
    TfrmVD_Contato_Busca_Terceiro w(&session.main());
    messages.expect(Information, "Você não tem acesso a esta funcionalidade!!!");
    w.show(); // it closes as soon as it is shown
    // Lets the pending events run, so the closing has taken place before the window is checked.
    QApplication::processEvents();
    messages.verify();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.property("ID_Terceiro_Selecionado").toInt(), 0);
}

// Follows one representative through two companies, then a filter by person, a filter by SUFRAMA
// and finally the choice of a row with all the values it returns.
TEST_F(Procuras, BuscaTerceiro_GemeoNaEmpresaEscolhida_Empresa51_PessoaFisica_SUFRAMA_Escolha)
{
    usuario(7, "", false);
    TfrmVD_Contato_Busca_Terceiro w(&session.main());
    showWindow(&w);
    EXPECT_EQ(coluna(w.cdsPG_Representante, "ID_Representante"), QStringList({"7"}));
    EXPECT_EQ(coluna(w.cdsPG_Empresa, "ID_Empresa"), QStringList({"1", "2"}));
    // The search looks for the same CNPJ in the given company: 7 becomes 17 in company 2.
    // Representative 8 is not registered there and gives 0.
    EXPECT_EQ(TfrmVD_Contato_Busca_Terceiro::Retornar_Representante_na_Empresa(2, 7), 17);
    EXPECT_EQ(TfrmVD_Contato_Busca_Terceiro::Retornar_Representante_na_Empresa(2, 8), 0);

    escolher(w.dblkpEmpresa, "Filial Sul");
    // Return in the name box filters like the button.
    pressKey(w.edtRazao_Social, Qt::Key_Return);
    EXPECT_EQ(coluna(w.cdsPG_Terceiro, "ID_Terceiro"), QStringList({"101"})) << "linked to the twin 17, not to 7";
    escolher(w.dblkpEmpresa, "Matriz");
    EXPECT_FALSE(w.cdsPG_Terceiro.active()) << "a company change closes the list";
    click(&w, "btnFiltrar");
    // The order is by company name: Chapas, Forjaria, Joao. 102 belongs to company 2, whose
    // ID_Empresa_51 is 1, and is found from company 1 through its link to 7. 101 is linked only to
    // the twin 17 and stays out.
    EXPECT_EQ(coluna(w.cdsPG_Terceiro, "ID_Terceiro"), QStringList({"102", "100", "103"}));

    EXPECT_EQ(w.lblCNPJ_CPF->text(), "CNPJ");
    escolher(w.cbTipoPessoa, "Física");
    EXPECT_EQ(w.lblCNPJ_CPF->text(), "CPF");
    // The expected mask is made by the same converter, so the test fixes the CPF pattern without
    // repeating Qt's own notation for it.
    EXPECT_EQ(w.edtCNPJ_CPF->inputMask(), vx::EditMask(QStringLiteral("999.999.999-99;0;_")).qtInputMask());
    typeText(&w, "edtCNPJ_CPF", "12345678909");
    click(&w, "btnFiltrar");
    EXPECT_EQ(coluna(w.cdsPG_Terceiro, "ID_Terceiro"), QStringList({"103"}));

    TfrmVD_Contato_Busca_Terceiro suframa(&session.main());
    // Set before showing, like the suggested representative. Of the customers found for company 1
    // only 102 has a registration number; 100 and 103 hold NULL.
    suframa.setProperty("Filtra_SUFRAMA", true);
    showWindow(&suframa);
    click(&suframa, "btnFiltrar");
    EXPECT_EQ(coluna(suframa.cdsPG_Terceiro, "ID_Terceiro"), QStringList({"102"}));

    selectRow(w.dbgridPG_Terceiro, 0);
    // Opening the second dialog takes the focus from the first, which closes when that happens, so
    // it is shown again. Its last result, the single row 103, is still there for the double click.
    showWindow(&w);
    doubleClickCurrent(w.dbgridPG_Terceiro);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.property("ID_Terceiro_Selecionado").toInt(), 103);
    EXPECT_EQ(w.property("Razao_Social_Terceiro_Selecionado").toString(), "Joao Ferreira");
    EXPECT_EQ(w.property("Nome_Fantasia_Terceiro_Selecionado").toString(), "Joao");
    EXPECT_EQ(w.property("CNPJ_CPF_Selecionado").toString(), "12345678909");
    // Customer 103 has no delivery customer, and the NULL is returned as 0.
    EXPECT_EQ(w.property("ID_Terceiro_Entrega_Selecionado").toInt(), 0);
}

TEST_F(Procuras, BuscaTerceiro_FechadaSemEscolhaOuPorOutraJanela_Zero)
{
    usuario(0, "7", false);
    TfrmVD_Contato_Busca_Terceiro w(&session.main());
    showWindow(&w);
    // With linked representatives the box stays open for choosing, unlike with a suggested one.
    EXPECT_TRUE(w.dblkpPG_Representante->isEnabled());
    click(&w, "btnFiltrar");
    // Makes sure there was a row to take, so the zero below means that nothing was chosen and not
    // that nothing was found.
    ASSERT_FALSE(w.cdsPG_Terceiro.isEmpty());
    // Any other window that becomes active closes the dialog. It must then count as rejected, with
    // no leftover selection that a caller could mistake for a choice.
    QWidget outra;
    showWindow(&outra);
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(w.property("ID_Terceiro_Selecionado").toInt(), 0);
    EXPECT_EQ(w.property("Razao_Social_Terceiro_Selecionado").toString(), "");
}

// ---- The contacts' selects and the apply's rules on both databases ----

TEST(ContatoSelects, MesmasLinhasERecusasNoSqliteENoPostgres)
{
    // Runs the whole body once for each database, with a fresh use of the fixture, because the
    // selects and the rules must give the same result on both.
    vx::test::onEachBackend([&](vx::server::ServerCore &core) {
        // Puts 23 and 25 in status 2 but gives an open quotation to 23 only, so the pair tests the
        // quotation rule of the working list.
        core.database().script(kProcurasFixture + QStringLiteral(
            "INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Contato, ID_Status_Cotacao_Venda) VALUES (1, 1, 23, 1);"
            "UPDATE VD_Contato SET ID_Status_Contato = 2 WHERE ID_Contato IN (23, 25);"));
        auto ids = [&](const QString &sql, int coluna = 0) {
            QStringList saida;
            for (const auto &row : core.select(sql).rows)
                saida << row[std::size_t(coluna)].toString();
            return saida;
        };
        // The sentence ends inside its Where, so the caller can add the representatives and the
        // order. Within each status the dates are either all empty or all set; this matters
        // because SQLite puts NULL first in a sort and Postgres puts it last.
        EXPECT_EQ(ids(TfrmVD_Contato::Sentenca_Contatos_em_Aberto(1) + QStringLiteral(" and A.ID_Representante In (7, 8)")
                      + QStringLiteral(" Order By A.ID_Status_Contato, A.Data_Para_Futuro_Retorno, A.ID_Contato")),
                  QStringList({"21", "24", "23", "22"}))
            << "25 is in status 2 without an open quotation";
        // Status 0 and an empty last argument mean no limit by status or representative: contacts
        // in statuses 1, 3 and 2 all come back.
        const QString analise = TfrmVD_Contato_Analise::Sentenca_Analise(1, QDateTime(QDate(2024, 5, 9), QTime(0, 0)),
                                                                         QDateTime(QDate(2024, 5, 10), QTime(23, 59, 59)), 0, QString());
        // The columns are read by position, 2 for the number, 4 for the customer and 5 for the
        // shortened description, so moving a column in the select breaks these checks.
        EXPECT_EQ(ids(analise, 2), QStringList({"21", "22", "23"}));
        EXPECT_EQ(ids(analise, 4), QStringList({"Serralheria D'AVILA", "Alfa", "Metalurgica Gama"}));
        EXPECT_EQ(ids(analise, 5).value(0).size(), 60);
        // The last argument is added to the Where as it is, hence its leading "and". The end is
        // inclusive, so 24 at 23:59:59 is found.
        EXPECT_EQ(ids(TfrmVD_Contato_Analise::Sentenca_Analise(1, QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                                                               QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59)), 1,
                                                               QStringLiteral(" and A.ID_Representante = 7")),
                      2),
                  QStringList({"24"}));

        struct Recusa {
            vx::DeltaAction acao;
            // An empty name sends no values, which is what the delete needs.
            const char *coluna;
            vx::Value valor;
            const char *texto;
        } recusas[] = {
            {vx::DeltaAction::Delete, "", vx::Value(), "Não é possível Excluir um Contato!!!"},
            {vx::DeltaAction::Update, "ID_Status_Contato", vx::Value(3),
             "O Status e a Data para Retorno do Contato mudam somente pelos seus botões."},
        };
        for (const Recusa &r : recusas) {
            vx::NamedValues valores;
            if (*r.coluna)
                valores = {{QString::fromLatin1(r.coluna), r.valor}};
            // Goes straight to the server core, with no window and no client session between, so
            // the refusal comes from the server's own rules.
            const vx::ApplyResult resposta = core.apply(vx::ApplyRequest{
                QStringLiteral("SVD"), QStringLiteral("dsp_VD_Contato"), 0,
                {{r.acao, {{QStringLiteral("ID_Contato"), vx::Value(21)}}, valores}}});
            ASSERT_EQ(resposta.errors.size(), 1u) << r.texto;
            EXPECT_EQ(resposta.errors[0].message, QString::fromUtf8(r.texto));
        }
        // The counterpart to the refusals: contact 21 is open and an ordinary column is changed,
        // so the same path must accept it. Without this, a server that refused everything would
        // pass.
        const vx::ApplyResult aceita = core.apply(vx::ApplyRequest{
            QStringLiteral("SVD"), QStringLiteral("dsp_VD_Contato"), 0,
            {{vx::DeltaAction::Update, {{QStringLiteral("ID_Contato"), vx::Value(21)}},
              {{QStringLiteral("Contato_no_Cliente"), vx::Value(QStringLiteral("Márcio"))}}}}});
        EXPECT_TRUE(aceita.errors.empty());
        EXPECT_EQ(ids(QStringLiteral("Select Contato_no_Cliente, ID_Status_Contato From VD_Contato Where ID_Contato = 21")),
                  QStringList({"Márcio"}));
    });
}
