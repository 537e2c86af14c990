// The representatives register: the document's label and mask by person type, the checks on
// leaving the document and the e-mail, the refusals on confirming, the copy to the other
// branches after a save; and the small registers of this family opened from their menu items.

#include "client/registers/UfrmPG_Comprador.h"
#include "client/registers/UfrmPG_Representante.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QLabel>

using namespace vx::test;

namespace {

// Each row has a part to play. Representative 7 serves third party 50 and so cannot be made
// unavailable, 8 serves nobody, and 9 belongs to company 2, so it stays out of company 1's list.
// The document of 9 is typed again later to show that a repeat in another company is accepted.
const QString kRepresentanteFixture = QStringLiteral(
    "INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES "
    "(1, 'Matriz', 'S', 9), (2, 'Filial', 'S', 9), (3, 'Fechada', 'N', NULL);"
    "INSERT INTO PG_Representante_Grupo (ID_Representante_Grupo, Descricao_Representante_Grupo) VALUES (1, 'Internos'), (2, 'Externos');"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (50, 1, 'ACME');"
    "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, ID_Representante_Grupo, Nome_Razao_Representante, Tipo_de_Pessoa, "
    "CNPJ_CPF_Representante, EMail_Representante, Disponivel, ID_Empresa_Padrao, MP_Perc_Comissao, PA_Perc_Comissao, "
    "Comissao_Sobre_Valor_Liquido, Comissao_com_DSR) VALUES "
    "(7, 1, 1, 'Com Clientes', 'F', '52998224725', 'a@b.com', 'S', 1, 1, 1, 'N', 'N'),"
    "(8, 1, 2, 'Sem Clientes', 'J', '11222333000181', 'c@d.com', 'S', 1, 2, 2, 'N', 'N'),"
    "(9, 2, 2, 'Da Filial', 'F', '11144477735', 'e@f.com', 'S', 2, 0, 0, 'N', 'N');"
    "INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante) VALUES (50, 7);");

class Representantes : public RegistroTeste {
protected:
    Representantes() : RegistroTeste(kRepresentanteFixture) { session.server.grant({"PG_Cadastro_Representantes"}); }

    // Opens the register as its menu item does and runs the script in it.
    void abrir(const std::function<void(TfrmPG_Representante &)> &script)
    {
        // The script is registered before open, because the window comes up and the script runs
        // during that call. A local Modals gives each opening its own expectation.
        Modals modals;
        modals.expect<TfrmPG_Representante>("TfrmPG_Representante", script);
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Representante"), &session.main());
    }
};

} // namespace

// Record 7 is a person ('F') and record 8 a company ('J'), so one step through the dataset covers
// both forms of the document.
TEST_F(Representantes, ListsTheCompanys_PersonTypeSetsLabelAndMask)
{
    abrir([&](TfrmPG_Representante &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Representantes");
        // Representative 9 is missing because its row has ID_Empresa 2.
        EXPECT_EQ(coluna(w.cdsPG_Representante, "ID_Representante"), QStringList({"7", "8"}));
        EXPECT_EQ(w.lblCNPJ_CPF_Representante->text(), "CPF");
        // The punctuation belongs to the mask alone: the stored document is plain digits, such as
        // 52998224725.
        EXPECT_EQ(w.dbedtCNPJ_CPF_Representante->effectiveMask(), "999.999.999-99;0;_");
        EXPECT_FALSE(w.dblkpID_Representante_Grupo->isEnabled()) << "browsing";
        // Moving to record 8 must change the label and the mask with no edit at all, so they
        // follow the current record and not just a choice in the person type combo.
        w.cdsPG_Representante.next();
        EXPECT_EQ(w.lblCNPJ_CPF_Representante->text(), "CNPJ");
        EXPECT_EQ(w.dbedtCNPJ_CPF_Representante->effectiveMask(), "99.999.999/9999-99;0;_");

        // Changing a saved record opens the group but not the document or the person type. Those
        // two are open while inserting.
        click(&w, "btnAlterar");
        EXPECT_TRUE(w.dblkpID_Representante_Grupo->isEnabled());
        EXPECT_FALSE(w.dbedtCNPJ_CPF_Representante->isEnabled()) << "the document is fixed once saved";
        EXPECT_FALSE(w.dbcbTipo_de_Pessoa->isEnabled());
        click(&w, "btnCancelar");
        // Cancelling must close the fields again, here seen on a commission field.
        EXPECT_FALSE(w.dbcalcMP_Perc_Comissao->isEnabled());
    });
}

// The same change is tried on two records that differ in whether a third party is linked to them,
// so the link is what decides the outcome.
TEST_F(Representantes, Unavailable_RefusedWhileItServesAThirdParty_AllowedOtherwise)
{
    abrir([&](TfrmPG_Representante &w) {
        // The window opens on record 7, the one linked to third party 50.
        click(&w, "btnAlterar");
        escolher(w.dbcbDisponivel, "Não");
        messages.expect(Information, "Representante não pode ser desativado porque possui Clientes vinculados!");
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w.Editando()) << "the record stays in edit mode";
        // Drops the pending "Não" so that the step to the next record does not carry it along.
        // Record 7 must still be 'S' on the server at the end.
        click(&w, "btnCancelar");

        w.cdsPG_Representante.next();
        // Forgets the commands sent so far, so the copy command looked for below can only come
        // from this save.
        session.server.clearRecords();
        click(&w, "btnAlterar");
        escolher(w.dbcbDisponivel, "Não");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
        // The copy to the other branches names the saved representative, so the id must be 8 and
        // not that of the record refused before.
        EXPECT_TRUE(session.server.commandTexts().contains(
            "<atualizar_representante_nas_outras_filiais><id_representante>8</id_representante></atualizar_representante_nas_outras_filiais>"));
    });
    // Read from the server after the window has closed, which shows what was really stored and not
    // what the dataset holds.
    EXPECT_EQ(servidor("SELECT Disponivel FROM PG_Representante WHERE ID_Representante = 7"), "S");
    EXPECT_EQ(servidor("SELECT Disponivel FROM PG_Representante WHERE ID_Representante = 8"), "N");
}

// The steps follow a user filling in a new record. Wrong values are reported on leaving the field,
// while a repeated document is reported only on confirming.
TEST_F(Representantes, Insert_DocumentAndEmailChecks_DuplicateInTheCompany_SavedInsertCopiesUnderTheWaitWindow)
{
    abrir([&](TfrmPG_Representante &w) {
        click(&w, "btnIncluir");
        // These values are in the record before anything is typed: available, no DSR commission,
        // and the current company.
        EXPECT_EQ(w.cdsPG_Representante.fieldByName("Disponivel")->asString(), "S");
        EXPECT_EQ(w.cdsPG_Representante.fieldByName("Comissao_com_DSR")->asString(), "N");
        EXPECT_EQ(w.cdsPG_Representante.fieldByName("ID_Empresa")->asInteger(), 1);
        EXPECT_TRUE(w.dbedtCNPJ_CPF_Representante->isEnabled());

        escolher(w.dblkpID_Representante_Grupo, "Externos");
        typeText(&w, "dbedtNome_Razao_Representante", "Novo Representante");
        // The person type comes before the document because it decides the label, and the label
        // begins the message: "CPF" gives "CPF Inválido!".
        escolher(w.dbcbTipo_de_Pessoa, "Física");
        EXPECT_EQ(w.lblCNPJ_CPF_Representante->text(), "CPF");

        // A wrong document: its label and " Inválido!", the value stays for correction.
        messages.expect(Information, "CPF Inválido!");
        // The base 123456789 has the check digits 09, so ending in 00 makes the last digit wrong.
        replaceText(w.dbedtCNPJ_CPF_Representante, "12345678900");
        // The check runs when the field loses the focus, so the message has to be expected before
        // this call.
        leave(w.dbedtCNPJ_CPF_Representante);
        messages.verify();
        EXPECT_EQ(w.cdsPG_Representante.fieldByName("CNPJ_CPF_Representante")->asString(), "12345678900");
        EXPECT_TRUE(w.dbedtCNPJ_CPF_Representante->hasFocus()) << "the focus goes back to the document";
        // The document of another representative of the company.
        replaceText(w.dbedtCNPJ_CPF_Representante, "52998224725");
        // This document is well formed, so leaving the field brings no message even though
        // representative 7 already has it. The refusal comes with btnconfirmar.
        leave(w.dbedtCNPJ_CPF_Representante);

        // A single address without ";" is checked like the last of a list.
        messages.expect(Information, "EMail Representante Inválido!");
        // The address has no "@", which is enough to be refused.
        typeText(w.dbedtEMail_Representante, "ab.com");
        leave(w.dbedtEMail_Representante);
        messages.verify();
        EXPECT_EQ(w.dbedtEMail_Representante->text(), "ab.com") << "the text stays";
        // A good address has to replace the bad one here, so that the confirm below is refused for
        // the document and not for the e-mail.
        replaceText(w.dbedtEMail_Representante, "novo@vandrelux.example");
        leave(w.dbedtEMail_Representante);
        escolher(w.dblkpID_Empresa_Padrao, "Matriz");

        // Representative 7 has 52998224725 in company 1, the company of the new record.
        messages.expect(Information, "CPF já cadastrado!");
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w.Editando());

        // One used only in another company is allowed.
        replaceText(w.dbedtCNPJ_CPF_Representante, "11144477735");
        // Representative 9 has this document in company 2, so the duplicate rule must look at the
        // company as well as at the number.
        leave(w.dbedtCNPJ_CPF_Representante);
        session.server.clearRecords();
        // Counts the commands already recorded, so that mid(antes) looks only at those the confirm
        // sends.
        const auto antes = session.server.commandTexts().size();
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
        // The company is part of the condition because the document alone also matches
        // representative 9. The id is needed to build the expected command.
        const QString id = servidor("SELECT ID_Representante FROM PG_Representante WHERE CNPJ_CPF_Representante = '11144477735' "
                                    "AND ID_Empresa = 1");
        // A failed ASSERT inside the script leaves only the lambda. The check after abrir still
        // runs.
        ASSERT_FALSE(id.isEmpty());
        EXPECT_TRUE(session.server.commandTexts().mid(int(antes)).contains(
            "<atualizar_representante_nas_outras_filiais><id_representante>" + id
            + "</id_representante></atualizar_representante_nas_outras_filiais>"));
        // A successful insert locks the document again, as for any saved record.
        EXPECT_FALSE(w.dbedtCNPJ_CPF_Representante->isEnabled());
    });
    EXPECT_EQ(servidor("SELECT Nome_Razao_Representante FROM PG_Representante WHERE CNPJ_CPF_Representante = '11144477735' "
                       "AND ID_Empresa = 1"),
              "Novo Representante");
}

// Each small register: opened from its menu item's class, it lists the company's rows and
// saves a new one with the current company where it has one.
TEST(RepresentantesRegistros, EachOpensFromTheRegistry_ListsAndSaves)
{
    // One row for each register. empresa tells whether the table is kept by company, which decides
    // both the expected filter and the ID_Empresa check, and campoCodigo names the key field where
    // the user types the key, otherwise it is null.
    const struct {
        const char *classe, *menu, *campoTexto, *texto, *tabela, *colunaTexto;
        bool empresa;
        const char *campoCodigo; // typed key, or nullptr
    } casos[] = {
        {"TfrmPG_Representante_Grupo", "PG_Cadastro_Grupos_Representantes", "dbedtDescricao_Representante_Grupo", "Novos",
         "PG_Representante_Grupo", "Descricao_Representante_Grupo", false, nullptr},
        {"TfrmPG_Comprador_Grupo", "PG_Cadastro_Grupos_Compradores", "dbedtDescricao_Comprador_Grupo", "Laminados", "PG_Comprador_Grupo",
         "Descricao_Comprador_Grupo", true, nullptr},
        {"TfrmPG_Segmento_Mercado", "PG_Segmento_Mercado", "dbedtDescr_Segmento_Mercado", "Naval", "PG_Segmento_Mercado",
         "Descr_Segmento_Mercado", true, nullptr},
        {"TfrmPG_Status_Terceiro_Credito", "PG_Status_Terceiro_Credito", "dbedtDescr_Status_Terceiro_Credito", "Suspensa",
         "PG_Status_Terceiro_Credito", "Descr_Status_Terceiro_Credito", false, "dbedtID_Status_Terceiro_Credito"},
        {"TfrmPG_Tipo_Anexo_Credito", "PG_Tipo_Anexo_Credito", "dbedtDescricao_Tipo_Anexo_Credito", "Contrato", "PG_Tipo_Anexo_Credito",
         "Descricao_Tipo_Anexo_Credito", false, "dbedtID_Tipo_Anexo_Credito"},
        {"TfrmPG_Tipo_Terceiro", "PG_Cadastro_Tipos_Terceiro", "dbedtDescricao_Tipo_Terceiro", "Parceiro", "PG_Tipo_Terceiro",
         "Descricao_Tipo_Terceiro", false, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        // A new session for each register keeps the rows saved by one from reaching the next. Rows
        // of company 2 are there beside those of company 1 for the two registers whose tables are
        // filled here.
        ClientSession session(QStringLiteral("INSERT INTO PG_Segmento_Mercado (ID_Segmento_Mercado, ID_Empresa, Descr_Segmento_Mercado) "
                                             "VALUES (1, 1, 'Automotivo'), (2, 2, 'Da Filial');"
                                             "INSERT INTO PG_Comprador_Grupo (ID_Comprador_Grupo, ID_Empresa, Descricao_Comprador_Grupo) "
                                             "VALUES (1, 1, 'Gerais'), (2, 2, 'Da Filial');"),
                              1, 1);
        // Grants just the menu item of the register being opened, so each one is shown to work
        // with its own right.
        session.server.grant({QString::fromLatin1(c.menu)});
        Modals modals;
        modals.expect(c.classe, [&](QWidget &w) {
            // The cast is to a reference, so a window that does not derive from TfrmPadraoCadastro
            // throws std::bad_cast at once instead of failing later on a null pointer.
            auto &janela = dynamic_cast<TfrmPadraoCadastro &>(w);
            // Works in both directions: a register kept by company must have the filter, and one
            // without a company must not.
            EXPECT_EQ(janela.Sentenca_SQL_Atual.contains("Where ID_Empresa = 1"), c.empresa);
            click(&w, "btnIncluir");
            // "11" is typed in the credit status and attachment type registers. The others get
            // their key without the user.
            if (c.campoCodigo)
                typeText(&w, c.campoCodigo, "11");
            // Looked at before any typing in the description, since typing could itself put the
            // focus there.
            if (QString::fromLatin1(c.classe) == "TfrmPG_Tipo_Terceiro") {
                EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(&w, c.campoTexto)) << "insert puts the focus on the description";
            }
            typeText(&w, c.campoTexto, c.texto);
            click(&w, "btnconfirmar");
            EXPECT_TRUE(janela.Atualizacao_OK);
            janela.reject();
        });
        vx::WindowRegistry::instance().open(QString::fromLatin1(c.classe), &session.main());
        // The condition finds the new row by its typed text. arg with several values fills all the
        // places in one pass, so a "%" inside a value is not taken for another place.
        const QString onde = QStringLiteral(" FROM %1 WHERE %2 = '%3'").arg(c.tabela, c.colunaTexto, QString::fromUtf8(c.texto));
        // Exactly one row: zero would mean that nothing was saved, and two that it was saved
        // twice.
        EXPECT_EQ(session.server.value("SELECT COUNT(*)" + onde), "1");
        if (c.empresa) {
            // The user never types a company, so a value of 1 shows that the register filled in
            // the current one.
            EXPECT_EQ(session.server.value("SELECT ID_Empresa" + onde), "1");
        }
    }
}

// The buyer register takes its group from a second dataset. Both the buyers and the groups offered
// must be those of company 1.
TEST(RepresentantesRegistros, Buyers_GroupOnlyWhileEditing_OfTheCompany)
{
    // Group 'Aço' has id 3 but comes first by name, so the expected order Aço, Gerais cannot be an
    // order by id. Group 2 and buyer 2 belong to company 2 and must not appear.
    ClientSession session(QStringLiteral("INSERT INTO PG_Comprador_Grupo (ID_Comprador_Grupo, ID_Empresa, Descricao_Comprador_Grupo) "
                                         "VALUES (1, 1, 'Gerais'), (2, 2, 'Da Filial'), (3, 1, 'Aço');"
                                         "INSERT INTO PG_Comprador (ID_Comprador, ID_Empresa, ID_Comprador_Grupo, Nome_Razao_Comprador) "
                                         "VALUES (1, 1, 1, 'Mariana'), (2, 2, 2, 'Da Filial');"));
    session.server.grant({"PG_Cadastro_Compradores"});
    TfrmPG_Comprador w(&session.main());
    showWindow(&w);
    EXPECT_EQ(coluna(w.cdsPG_Comprador, "Nome_Razao_Comprador"), QStringList({"Mariana"}));
    EXPECT_EQ(coluna(w.cdsPG_Comprador_Grupo, "Descricao_Comprador_Grupo"), QStringList({"Aço", "Gerais"}));
    // The group combo is closed while browsing, opens with the insert and closes again after the
    // save.
    EXPECT_FALSE(w.dblkpID_Comprador_Grupo->isEnabled());
    click(&w, "btnIncluir");
    EXPECT_TRUE(w.dblkpID_Comprador_Grupo->isEnabled());
    escolher(w.dblkpID_Comprador_Grupo, "Aço");
    typeText(&w, "dbedtNome_Razao_Comprador", "Ricardo");
    click(&w, "btnconfirmar");
    EXPECT_FALSE(w.dblkpID_Comprador_Grupo->isEnabled());
    // Both columns are joined into one value: "1|3" is company 1 and group 3, which is the id of
    // 'Aço' and not its place in the list.
    EXPECT_EQ(session.server.value("SELECT ID_Empresa || '|' || ID_Comprador_Grupo FROM PG_Comprador WHERE Nome_Razao_Comprador = 'Ricardo'"),
              "1|3");
}
