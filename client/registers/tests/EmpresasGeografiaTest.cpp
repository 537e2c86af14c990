// Companies, company picker, parameters, geography and holidays, driven as a user does.

#include "client/registers/UfrmPG_Empresa.h"
#include "client/registers/UfrmPG_Feriado.h"
#include "client/registers/UfrmPG_Municipio.h"
#include "client/registers/UfrmPG_Parametro.h"
#include "client/registers/UfrmPG_Procura_Empresa.h"
#include "client/registers/UfrmProcura_Municipio.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// The rows are chosen in contrasting pairs. Company 3 is unavailable, and company 4 has a
// parenthesis in its legal name and no CNPJ. 'Vila 50% Nova' and 'Vila 500 Nova' tell a literal
// percent sign from a wildcard, and the three names starting with 'São' lie in two states so that
// the sort order shows. The one holiday has a row for company 1 and none for company 2. Changing a
// row here shifts the lists and codes that several tests compare.
const QString kEmpresasGeografiaFixture = QStringLiteral(
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, CNPJ_Empresa, Empresa_Disponivel) VALUES "
    "(1, 'Aço Matriz Ltda', 'Matriz', '11222333000181', 'S'), (2, 'Aço Filial Ltda', 'Filial', '11222333000262', 'S'),"
    "(3, 'Aço Depósito Ltda', 'Depósito', '11222333000343', 'N'), (4, 'Aço (Antiga) Ltda', 'Antiga', NULL, 'S');"
    "INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (1058, 'Brasil'), (1600, 'Argentina');"
    "INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Nome_Estado, Sigla_Estado) VALUES "
    "(1058, 35, 'São Paulo', 'SP'), (1058, 41, 'Paraná', 'PR'), (1600, 1, 'Buenos Aires', 'BA');"
    "INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES "
    "(1058, 35, 1, 'São Paulo'), (1058, 35, 2, 'São Bernardo do Campo'), (1058, 41, 3, 'São José dos Pinhais'),"
    "(1058, 41, 4, 'Curitiba'), (1058, 35, 5, 'Vila 50% Nova'), (1058, 35, 6, 'Vila 500 Nova'), (1600, 1, 7, 'San Isidro');"
    "INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2016, 'S'), (2017, 'S');"
    "INSERT INTO PG_Feriado (Feriado_Data, Feriado_Descricao, Feriado_Aplicado_no_Financeiro) VALUES "
    "('2016-04-21 00:00:00', 'Tiradentes', 'S');"
    "INSERT INTO PG_Feriado_Empresa (ID_Empresa, Feriado_Data, Feriado_Aplicado_na_Empresa) VALUES (1, '2016-04-21 00:00:00', 'S');");

class EmpresasGeografia : public RegistroTeste {
protected:
    // The base class gets the SQL text first, and the grants are made in the body, before the test
    // opens a window. The holiday test later ticks a line of company 2, which is why the loop
    // repeats the holiday right for companies 2 to 4.
    EmpresasGeografia() : RegistroTeste(kEmpresasGeografiaFixture)
    {
        session.server.grant({"PG_Cadastro_Empresas", "PG_Parametro", "PG_Cadastro_Municipios", "PG_Feriado"});
        // The holidays of the other companies are the user's to keep too.
        for (const qint64 empresa : {2, 3, 4})
            session.server.grant({"PG_Feriado"}, {}, empresa);
    }
};

} // namespace

// The two numbers typed differ only in the last check digit. For 112223330001 the weighted sum is
// 102, remainder 3 by 11, so the first digit is 11 - 3 = 8. With that 8 appended the sum is 120,
// remainder 10, so the second is 1. The ending 81 is therefore accepted and 82 refused.
TEST_F(EmpresasGeografia, CompanyCnpj_CheckedOnLeaving_EmptyLeftToTheRequiredCheck)
{
    TfrmPG_Empresa w;
    showWindow(&w);
    click(&w, "btnIncluir");
    EXPECT_TRUE(w.btnProcura_Municipio->isEnabled());
    // A new company starts as available: the field holds the letter S while the combo box shows
    // the same value as "Sim".
    EXPECT_EQ(w.cdsPG_Empresa.fieldByName("Empresa_Disponivel")->asString(), "S");
    EXPECT_EQ(w.dbcbEmpresa_Disponivel->currentText(), "Sim");

    // The expected box is registered before the field is left, because leaving is what raises it.
    messages.expect(Information, "CNPJ Inválido!");
    replaceText(w.dbedtCNPJ_Empresa, "11222333000182");
    leave(w.dbedtCNPJ_Empresa);
    messages.verify();
    EXPECT_TRUE(w.dbedtCNPJ_Empresa->hasFocus()) << "the focus comes back to the CNPJ";

    replaceText(w.dbedtCNPJ_Empresa, "11222333000181");
    leave(w.dbedtCNPJ_Empresa);
    EXPECT_FALSE(w.dbedtCNPJ_Empresa->hasFocus());
    EXPECT_EQ(w.cdsPG_Empresa.fieldByName("CNPJ_Empresa")->asString(), "11222333000181");

    // Empty: not checked on leaving; the required check refuses it on confirm.
    w.cdsPG_Empresa.fieldByName("CNPJ_Empresa")->clear();
    // The field was cleared through the dataset, so the edit gets the focus first. Otherwise there
    // would be nothing to leave and the exit check would not be exercised.
    w.dbedtCNPJ_Empresa->setFocus();
    leave(w.dbedtCNPJ_Empresa);
    messages.verify();
    // The code and both names are filled so that the CNPJ is the field the required check names in
    // its message.
    typeText(&w, "dbedtID_Empresa", "9");
    typeText(&w, "dbedtRazao_Social_Empresa", "Nova Ltda");
    typeText(&w, "dbedtNome_Fantasia_Empresa", "Nova");
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo CNPJ antes de prosseguir");
    click(&w, "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w.Editando());
}

// The chosen municipality must arrive twice: as three codes in the dataset and as three names on
// the labels. The second search ends without a choice and must wipe both, not keep the earlier
// result.
TEST_F(EmpresasGeografia, CompanyMunicipalitySearch_SetsTheCodesAndNames_NoChoiceGivesZero)
{
    TfrmPG_Empresa w;
    showWindow(&w);
    click(&w, "btnAlterar");
    Modals modals;
    // The search window is modal and runs inside the click on the button, so its script has to be
    // queued before that click. The checks after the click see the window already closed.
    modals.expect<TfrmProcura_Municipio>("TfrmProcura_Municipio", [](TfrmProcura_Municipio &p) {
        typeText(p.EditNome_Municipio, "Curitiba");
        click(&p, "btnPesquisar");
        doubleClick(p.gridSelecao_Produtos, p.gridSelecao_Produtos->model()->index(0, 0));
    });
    click(&w, "btnProcura_Municipio");
    // Curitiba is fixture row 4, in state 41 of country 1058. All three codes are needed because
    // the state code is stored under its country.
    EXPECT_EQ(w.cdsPG_Empresa.fieldByName("ID_Municipio")->asInteger(), 4);
    EXPECT_EQ(w.cdsPG_Empresa.fieldByName("Codigo_Estado")->asInteger(), 41);
    EXPECT_EQ(w.cdsPG_Empresa.fieldByName("ID_Pais")->asInteger(), 1058);
    EXPECT_EQ(w.lblNome_Municipio->text(), "Curitiba");
    EXPECT_EQ(w.lblNome_Estado->text(), "Paraná");
    EXPECT_EQ(w.lblNome_Pais->text(), "Brasil");

    // Rejecting the search writes 0 over the 4 chosen just before and blanks the names, so an
    // abandoned search clears the earlier municipality.
    modals.expect("TfrmProcura_Municipio", [](QWidget &p) { reject(p); });
    click(&w, "btnProcura_Municipio");
    EXPECT_EQ(w.cdsPG_Empresa.fieldByName("ID_Municipio")->asInteger(), 0);
    EXPECT_EQ(w.lblNome_Municipio->text(), "");
    EXPECT_EQ(w.lblNome_Pais->text(), "");
}

class EmpresasGeografiaFilial : public EmpresasGeografia {
protected:
    // The current company is switched before the test body runs, so a picker opened there already
    // sees company 2 as the one to leave out.
    EmpresasGeografiaFilial() { session.main().Empresa_Atual = 2; }
};

TEST_F(EmpresasGeografiaFilial, CompanyPicker_ListsTheOtherCompanies_DoubleClickChooses)
{
    int escolhida = 0;
    QString nome;
    Modals modals;
    modals.expect<TfrmPG_Procura_Empresa>("TfrmPG_Procura_Empresa", [](TfrmPG_Procura_Empresa &p) {
        // Company 3 is listed although it is marked unavailable, so this picker leaves out just
        // the current company. The company list of the holidays window does filter on
        // availability.
        EXPECT_EQ(coluna(p.cdsPG_Empresa, "ID_Empresa"), QStringList({"1", "3", "4"}));
        EXPECT_EQ(p.gridEmpresa->columnOf("ID_Empresa"), -1) << "the id is a hidden column";
        // Rows count from zero: row 1 of the list 1, 3, 4 is company 3, the 'Depósito' read back
        // below.
        selectRow(p.gridEmpresa, 1);
        doubleClickCurrent(p.gridEmpresa);
    });
    // The empty third argument is the setup step, unused here. The last one runs once the picker
    // has closed and reads the choice from its properties, so the caller needs no access to the
    // picker's class.
    vx::WindowRegistry::instance().open("TfrmPG_Procura_Empresa", nullptr, {}, [&](QWidget &p) {
        EXPECT_TRUE(p.property("Empresa_Selecionada").toBool());
        escolhida = p.property("ID_Empresa").toInt();
        nome = p.property("Nome_Fantasia_Empresa").toString();
    });
    EXPECT_EQ(escolhida, 3);
    EXPECT_EQ(nome, "Depósito");

    // Closing without a choice is told by the flag. The id is 0 in that case and must not be taken
    // for a company.
    modals.expect("TfrmPG_Procura_Empresa", [](QWidget &p) { reject(p); });
    vx::WindowRegistry::instance().open("TfrmPG_Procura_Empresa", nullptr, {}, [&](QWidget &p) {
        EXPECT_FALSE(p.property("Empresa_Selecionada").toBool());
        EXPECT_EQ(p.property("ID_Empresa").toInt(), 0);
    });
}

TEST_F(EmpresasGeografia, Parameters_InsertOnlyWithoutRow_ContingencyStampsToday_PasswordMasked)
{
    // The clock is fixed at ten in the morning, yet the contingency start is expected at 00:00 of
    // that day. This shows that the stamp takes the date and drops the time.
    FixedClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    {
        // The block ends the first window's life before the second one is built, so the second has
        // to read its row from the server and cannot show values left over from typing.
        TfrmPG_Parametro w;
        showWindow(&w);
        EXPECT_TRUE(w.btnIncluir->isEnabled());
        EXPECT_FALSE(w.btnExcluir->isEnabled());
        EXPECT_FALSE(w.btnFiltrar->isVisible());
        click(&w, "btnIncluir");
        EXPECT_EQ(w.cdsPG_Parametro.fieldByName("ID_Empresa")->asInteger(), 1);
        EXPECT_TRUE(w.dblkpID_RespSist_Suporte->isEnabled());
        EXPECT_FALSE(w.dbdeData_e_Hora_Inicio_Contingencia->isEnabled());
        typeText(&w, "dbedtSMTP_Host", "smtp.vandrelux.com.br");
        typeText(&w, "dbedtSMTP_User", "erp");
        typeText(w.dbedtSMTP_Password, "segredo-smtp");
        EXPECT_EQ(w.dbedtSMTP_Password->echoMode(), QLineEdit::Password);

        // Choosing "Sim" stamps the start and opens the justification for typing. The start box
        // itself stays disabled, as the user does not set that date.
        escolher(w.dbcbEmissao_de_NFe_em_Contingencia, "Sim");
        EXPECT_EQ(w.cdsPG_Parametro.fieldByName("Data_e_Hora_Inicio_Contingencia")->asDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        EXPECT_TRUE(w.dbedtJustificativa_Contingencia->isEnabled());
        typeText(w.dbedtJustificativa_Contingencia, "SEFAZ fora do ar");
        // Switching back to "Não" locks the justification but keeps its text, so the reason
        // already written is not lost.
        escolher(w.dbcbEmissao_de_NFe_em_Contingencia, "Não");
        EXPECT_FALSE(w.dbedtJustificativa_Contingencia->isEnabled());
        EXPECT_EQ(w.cdsPG_Parametro.fieldByName("Justificativa_Contingencia")->asString(), "SEFAZ fora do ar");

        click(&w, "btnconfirmar");
        EXPECT_FALSE(w.Editando());
        // A company has one parameter row. Once it is saved, insert is closed and further changes
        // go through the edit button.
        EXPECT_FALSE(w.btnIncluir->isEnabled()) << "the company has its parameters now";
        EXPECT_FALSE(w.dblkpID_RespSist_Suporte->isEnabled());
        EXPECT_EQ(w.DBGPadrao->columnOf("SMTP_Password"), -1) << "the grid leaves the password out";
    }
    EXPECT_EQ(servidor("SELECT SMTP_Password FROM PG_Parametro WHERE ID_Empresa = 1"), "segredo-smtp") << "stored as typed";

    // Read back it is a mask; saving other changes sends the mask, which leaves it as it is.
    TfrmPG_Parametro w;
    showWindow(&w);
    EXPECT_EQ(w.cdsPG_Parametro.fieldByName("SMTP_Password")->asString(), "********");
    click(&w, "btnAlterar");
    replaceText(&w, "dbedtSMTP_User", "erp2");
    click(&w, "btnconfirmar");
    EXPECT_EQ(servidor("SELECT SMTP_User FROM PG_Parametro WHERE ID_Empresa = 1"), "erp2");
    // The user name changed in the same save while the password did not. Had the eight asterisks
    // been stored as an ordinary value, this query would return them.
    EXPECT_EQ(servidor("SELECT SMTP_Password FROM PG_Parametro WHERE ID_Empresa = 1"), "segredo-smtp");
}

TEST_F(EmpresasGeografia, MunicipalitySearch_CriteriaNameAsLiteral_SortedByCountryStateName)
{
    TfrmProcura_Municipio w;
    showWindow(&w);
    messages.expect(Information, "Deve informar algum Critério de Seleção!");
    click(&w, "btnPesquisar");
    messages.verify();
    EXPECT_TRUE(w.dbcboPG_Pais->hasFocus());

    // The blanks must be trimmed before the search: the names begin with 'São', so a pattern with
    // the leading blank would match none of them. Return starts the search just as the button
    // does.
    w.EditNome_Municipio->setText(" São "); // typed with its blanks
    pressKey(w.EditNome_Municipio, Qt::Key_Return);
    EXPECT_EQ(coluna(w.cdsPG_Municipio_Procura, "Nome_Municipio"),
              QStringList({"São José dos Pinhais", "São Bernardo do Campo", "São Paulo"}))
        << "by country, state (Paraná before São Paulo) and name";

    // As a wildcard the percent sign would also let 'Vila 500 Nova' through. One row in the result
    // proves that it is searched as a plain character.
    replaceText(w.EditNome_Municipio, "50%");
    click(&w, "btnPesquisar");
    EXPECT_EQ(coluna(w.cdsPG_Municipio_Procura, "Nome_Municipio"), QStringList({"Vila 50% Nova"}));

    // With the name emptied, the country alone is enough as a criterion. The box entry joins the
    // country's name and its code.
    replaceText(w.EditNome_Municipio, "");
    escolher(w.dbcboPG_Pais, "Argentina 1600");
    click(&w, "btnPesquisar");
    EXPECT_EQ(coluna(w.cdsPG_Municipio_Procura, "ID_Municipio"), QStringList({"7"}));
}

TEST_F(EmpresasGeografia, MunicipalitySearch_AnotherWindowActivated_ClosesWithZeros)
{
    QWidget outra;
    Modals modals;
    modals.expect<TfrmProcura_Municipio>("TfrmProcura_Municipio", [&](TfrmProcura_Municipio &p) {
        typeText(p.EditNome_Municipio, "Curitiba");
        click(&p, "btnPesquisar");
        // Showing another window takes the activation away from the search. The events must be
        // processed before the visibility is checked, because the change of activation arrives
        // through the event queue.
        showWindow(&outra);
        QApplication::processEvents();
        EXPECT_FALSE(p.isVisible());
    });
    // The search had listed Curitiba, but no row was chosen, so the caller gets three zeros and
    // not the codes of the listed row.
    vx::WindowRegistry::instance().open("TfrmProcura_Municipio", nullptr, {}, [](QWidget &p) {
        EXPECT_EQ(p.property("ID_Pais").toInt(), 0);
        EXPECT_EQ(p.property("Codigo_Estado").toInt(), 0);
        EXPECT_EQ(p.property("ID_Municipio").toInt(), 0);
    });
}

TEST_F(EmpresasGeografia, MunicipalitiesRegister_StateBoxWithoutCountry_AsksForTheCountry)
{
    TfrmPG_Municipio w;
    showWindow(&w);
    click(&w, "btnIncluir");
    messages.expect(Information, "Deve selecionar um País!");
    // The focus itself triggers the check, with no typing needed: a state can only be picked
    // within a country, so the user is sent back to the country box.
    w.dblkpCodigo_Estado->setFocus();
    QApplication::processEvents();
    messages.verify();
    EXPECT_TRUE(w.dblkpID_Pais->hasFocus());
}

TEST_F(EmpresasGeografia, Holidays_YearChecks_CommandsSent_CompanyListSkipsParentheses)
{
    TfrmPG_Feriado w;
    showWindow(&w);
    EXPECT_FALSE(w.btnIncluir->isEnabled());
    // Without a year the buttons are off; the handler itself still refuses.
    messages.expect(Information, "Obrigatório informar o Ano no Filtro");
    w.btnIncluirClick();
    messages.verify();

    escolher(w.RxDBLkpCAno, "2016");
    EXPECT_EQ(coluna(w.cdsPG_Feriado, "Feriado_Descricao"), QStringList({"Tiradentes"}));
    EXPECT_EQ(w.cdsPG_Feriado.fieldByName("Financeiro")->asString(), "Sim");
    EXPECT_TRUE(w.clbFeriado_Aplicado_no_Financeiro->isChecked(0));
    // Company 3 drops out as unavailable and company 4 for its parenthesis. The two left are
    // ordered by trade name, which puts company 2 before company 1.
    EXPECT_EQ(w.clbFeriado_Aplicado_na_Empresa->texts(), QStringList({"Filial", "Matriz"})) << "available, no \"(\" in the legal name";
    // The hidden list runs parallel to the visible texts, so index 0 is company 2 in the text, id
    // and tick checks alike.
    EXPECT_EQ(w.clbFeriado_Aplicado_na_Empresa->hiddenList(), QStringList({"2", "1"}));
    EXPECT_FALSE(w.clbFeriado_Aplicado_na_Empresa->isChecked(0)) << "no row for company 2: unticked";
    EXPECT_TRUE(w.clbFeriado_Aplicado_na_Empresa->isChecked(1));

    click(&w, "btnIncluir");
    EXPECT_TRUE(w.pnFeriado->isVisible());
    // The date is day, month, year. With 2016 in the filter, a holiday of 2017 would be saved
    // outside the list on screen, so it is refused and the panel stays open.
    typeText(w.dbdeFeriado_Data, "01/05/2017");
    typeText(w.dbedtFeriado_Descricao, "Dia do Trabalho");
    messages.expect(Information, "O Ano informado no feriado deve coincidir com o Ano selecionado no Filtro");
    click(&w, "btnConfirmar");
    messages.verify();
    EXPECT_TRUE(w.pnFeriado->isVisible()) << "editing goes on";

    // Dropping the earlier records lets the whole command list be compared with the single command
    // that this confirm sends.
    session.server.clearRecords();
    replaceText(w.dbdeFeriado_Data, "01/05/2016");
    click(&w, "btnConfirmar");
    EXPECT_EQ(session.server.commandTexts(),
              QStringList({"<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>01/05/2016</feriado_data></update_pg_feriado_empresa>"}));
    EXPECT_FALSE(w.pnFeriado->isVisible());
    // The list runs by date, 21 April before 1 May, and the new holiday becomes the current row
    // after the reload.
    EXPECT_EQ(coluna(w.cdsPG_Feriado, "Feriado_Descricao"), QStringList({"Tiradentes", "Dia do Trabalho"}));
    EXPECT_EQ(w.cdsPG_Feriado.fieldByName("Feriado_Descricao")->asString(), "Dia do Trabalho");
    EXPECT_EQ(servidor("SELECT Feriado_Aplicado_no_Financeiro FROM PG_Feriado WHERE Feriado_Descricao = 'Dia do Trabalho'"), "N");
    EXPECT_EQ(w.clbFeriado_Aplicado_na_Empresa->texts(), QStringList({"Filial", "Matriz"}));

    // Ticking company 2 (the first line, unticked before) sends its tick at once.
    session.server.exec("DELETE FROM PG_Feriado_Empresa WHERE ID_Empresa = 2");
    w.Carregar_Empresas_do_Feriado();
    session.server.clearRecords();
    auto *lista = w.clbFeriado_Aplicado_na_Empresa;
    // Setting the tick from code is followed by the click signal, which the test emits itself, as
    // a mouse click would do both. The command then carries the company's id, unlike the one sent
    // when the holiday was confirmed.
    lista->setCurrentRow(0);
    lista->setChecked(0, true);
    emit lista->itemClicked(lista->item(0));
    EXPECT_EQ(session.server.commandTexts(),
              QStringList({"<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>01/05/2016</feriado_data>"
                           "<id_empresa>2</id_empresa></update_pg_feriado_empresa>"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Feriado_Empresa WHERE ID_Empresa = 2"), "1");

    // Deleting asks, then the server removes the holiday with its companies.
    messages.expect(Confirmation, "Confirma a Exclusão deste registro?", Answer::Yes);
    // The count of 0 for company 2, which was 1 a moment ago, shows that the company rows go
    // together with the holiday.
    click(&w, "btnExcluir");
    EXPECT_EQ(coluna(w.cdsPG_Feriado, "Feriado_Descricao"), QStringList({"Tiradentes"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Feriado_Empresa WHERE ID_Empresa = 2"), "0");
}
