// The billing and delivery addresses of a third party: one row at most, the municipality
// search filling the codes, the names beside the codes, and the branch copy request after
// every save or delete.

#include "client/registers/UfrmPG_Terceiro_Cobranca.h"
#include "client/registers/UfrmPG_Terceiro_Entrega.h"
#include "client/registers/UfrmProcura_Municipio.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Third party 10 has both addresses, in different cities; 11 has only a delivery address and 12
// has none, so 12 is the one that can be given a first billing address. The city and the state of
// São Paulo share a name, so only Curitiba and Paraná can tell a swapped municipality and state
// apart.
const QString kEnderecoFixture = QStringLiteral(
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF) VALUES (10, 1, 'Alfa', '12345678000195'), "
    "(11, 1, 'Beta', '11444777000161'), (12, 1, 'Gama', '98765432000198');"
    "INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil');"
    "INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES (55, 35, 'SP', 'São Paulo'), "
    "(55, 41, 'PR', 'Paraná');"
    "INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES "
    "(55, 35, 3550308, 'São Paulo'), (55, 41, 4106902, 'Curitiba');"
    "INSERT INTO PG_Terceiro_Cobranca (ID_Terceiro, Endereco_Cobranca, Numero_Cobranca, Bairro_Cobranca, CEP_Cobranca, "
    "ID_Municipio_Cobranca, Codigo_Estado_Cobranca, ID_Pais_Cobranca, DDD_Comercial_Cobranca, Telefone_Comercial_Cobranca, "
    "Nome_Contato_Cobranca, Telefone_Contato_Cobranca) VALUES "
    "(10, 'Avenida Paulista', 1000, 'Bela Vista', '01310100', 3550308, 35, 55, '11', '31450000', 'Renata', '11987654321');"
    "INSERT INTO PG_Terceiro_Entrega (ID_Terceiro, Endereco_Entrega, Numero_Entrega, Bairro_Entrega, CEP_Entrega, "
    "ID_Municipio_Entrega, Codigo_Estado_Entrega, ID_Pais_Entrega) VALUES "
    "(10, 'Rua das Docas', 5, 'Porto', '80000000', 4106902, 41, 55), (11, 'Rua Sete', 7, 'Centro', '01000000', 3550308, 35, 55);");

// The branch copy request as whole text. The 0 in operacao_inclusao is expected both after a
// change and after a delete.
const QString kCopia10 = QStringLiteral("<atualizar_terceiro_nas_outras_filiais><id_terceiro>10</id_terceiro>"
                                        "<operacao_inclusao>0</operacao_inclusao></atualizar_terceiro_nas_outras_filiais>");

class EnderecoTerceiro : public RegistroTeste {
protected:
    // This grant lets the saves through. The last test of the class opens its window on a session
    // with a different grant and is refused.
    EnderecoTerceiro() : RegistroTeste(kEnderecoFixture) { session.server.grant({"PG_Cadastro_Terceiros"}); }

    // Opens either address window by its registered class name. W must be the class registered
    // under that same name, as the script receives the window as a W. The property chooses the
    // third party and need not have an address row, as with 12.
    template <class W>
    void abrir(const char *classe, int terceiro, const std::function<void(W &)> &script)
    {
        Modals modals;
        modals.expect<W>(classe, script);
        vx::WindowRegistry::instance().open(QString::fromLatin1(classe), &session.main(),
                                            [&](QWidget &w) { w.setProperty("ID_Terceiro", terceiro); });
    }

    // filter() keeps the commands that contain this text, in sending order, so other commands sent
    // by a save do not count.
    QStringList copias() { return session.server.commandTexts().filter("atualizar_terceiro_nas_outras_filiais"); }

    // Reads an edit by its object name, which suits the name boxes shown beside the codes.
    static QString texto(QWidget *w, const char *nome) { return find<QLineEdit>(w, nome)->text(); }
};

} // namespace

TEST_F(EnderecoTerceiro, Billing_InsertOnlyWithoutAddress_DeclinedDeleteStillCopies_DeleteFreesInsert)
{
    abrir<TfrmPG_Terceiro_Cobranca>("TfrmPG_Terceiro_Cobranca", 10, [&](TfrmPG_Terceiro_Cobranca &w) {
        EXPECT_FALSE(w.pcPadrao->isTabVisible(w.pcPadrao->indexOf(w.tbsTabela))) << "the form only";
        EXPECT_FALSE(w.btnIncluir->isEnabled());
        EXPECT_EQ(texto(&w, "edtNome_Municipio"), "São Paulo");
        EXPECT_EQ(texto(&w, "edtNome_Estado"), "São Paulo");
        EXPECT_EQ(texto(&w, "edtNome_Pais"), "Brasil");
        // From here only what the two deletes send is counted.
        session.server.clearRecords();
        messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::No);
        click(&w, "btnExcluir");
        messages.verify();
        EXPECT_EQ(copias(), QStringList({kCopia10})) << "sent although the delete was declined";
        // The declined delete left the row in place, so a second address still cannot be inserted.
        EXPECT_FALSE(w.btnIncluir->isEnabled());

        messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
        click(&w, "btnExcluir");
        messages.verify();
        // One request from the declined delete and one from the accepted delete.
        EXPECT_EQ(copias().size(), 2);
        EXPECT_TRUE(w.btnIncluir->isEnabled());
    });
    // Counting the whole table is enough, as the fixture puts a single row in it.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro_Cobranca"), "0");
}

TEST_F(EnderecoTerceiro, Billing_NewAddress_MunicipalitySearchAndSaveCopiesAndGoesFirst)
{
    // Declared before the window opens and alive until the end of the test, so the date the save
    // puts in Data_Inclusao_Alteracao is known.
    FixedClock relogio(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    abrir<TfrmPG_Terceiro_Cobranca>("TfrmPG_Terceiro_Cobranca", 12, [&](TfrmPG_Terceiro_Cobranca &w) {
        EXPECT_FALSE(w.btnProcura_Municipio->isEnabled());
        click(&w, "btnIncluir");
        EXPECT_TRUE(w.btnProcura_Municipio->isEnabled());
        Modals modals;
        // First search: the user gives up. The window is expected here by its object name and as a
        // plain QWidget, since the script needs nothing of it but to reject it.
        modals.expect("frmProcura_Municipio", [](QWidget &p) { reject(p); });
        click(&w, "btnProcura_Municipio");
        EXPECT_TRUE(w.cdsPG_Terceiro_Cobranca.fieldByName("ID_Municipio_Cobranca")->isNull()) << "nothing chosen, nothing set";
        // Second search: the script plays the user's choice by filling the three codes and
        // accepting. Country, state and municipality go together, because the fixture keys a
        // municipality by all three.
        modals.expect<TfrmProcura_Municipio>("TfrmProcura_Municipio", [](TfrmProcura_Municipio &p) {
            p.ID_Pais = 55;
            p.Codigo_Estado = 41;
            p.ID_Municipio = 4106902;
            p.accept();
        });
        click(&w, "btnProcura_Municipio");
        // The names follow the codes at once, before anything is saved.
        EXPECT_EQ(texto(&w, "edtNome_Municipio"), "Curitiba");
        EXPECT_EQ(texto(&w, "edtNome_Estado"), "Paraná");
        // Types into the edits themselves, so the values reach the row as a user's would. The
        // municipality codes are left out because the search has already set them. The literals
        // decay to const char pointers inside std::pair, which gives every entry the same type, as
        // the braced list requires.
        for (const auto &[campo, valor] : {std::pair{"dbedtEndereco_Cobranca", "Rua XV"}, std::pair{"dbedtNumero_Cobranca", "15"},
                                            std::pair{"dbedtBairro_Cobranca", "Centro"}, std::pair{"dbedtCEP_Cobranca", "80020000"},
                                            std::pair{"dbedtDDD_Comercial_Cobranca", "41"},
                                            std::pair{"dbedtTelefone_Comercial_Cobranca", "32221234"},
                                            std::pair{"dbedtNome_Contato_Cobranca", "Paulo"},
                                            std::pair{"dbedtTelefone_Contato_Cobranca", "4132221234"}})
            replaceText(&w, campo, valor);
        session.server.clearRecords();
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
        // An ASSERT and not an EXPECT, because first() on the next line needs a list that is not
        // empty. It leaves only the script, not the whole test.
        ASSERT_EQ(copias().size(), 1);
        EXPECT_TRUE(copias().first().contains("<id_terceiro>12</id_terceiro>"));
        EXPECT_FALSE(w.btnProcura_Municipio->isEnabled());
        EXPECT_FALSE(w.btnIncluir->isEnabled()) << "one address per third party";
    });
    // The stored date may carry a time after the day, so the text is cut at 43 characters: 6 + 8 +
    // 7 + 8 for the fields, 10 for the day and 4 separators.
    EXPECT_EQ(servidor("SELECT Endereco_Cobranca || '|' || CEP_Cobranca || '|' || ID_Municipio_Cobranca || '|' || "
                       "Telefone_Comercial_Cobranca || '|' || Data_Inclusao_Alteracao FROM PG_Terceiro_Cobranca WHERE ID_Terceiro = 12")
                  .left(43),
              "Rua XV|80020000|4106902|32221234|2024-03-01");
}

TEST_F(EnderecoTerceiro, Billing_ChangeSaved_CopiesTheThirdParty_MissingFieldKeepsEditing)
{
    abrir<TfrmPG_Terceiro_Cobranca>("TfrmPG_Terceiro_Cobranca", 10, [&](TfrmPG_Terceiro_Cobranca &w) {
        click(&w, "btnAlterar");
        replaceText(&w, "dbedtBairro_Cobranca", "");
        messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Bairro antes de prosseguir");
        // Placed before the refused attempt, so the two checks below cover both attempts: nothing
        // after the first, exactly one request after the second.
        session.server.clearRecords();
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(copias().isEmpty());
        EXPECT_TRUE(w.btnProcura_Municipio->isEnabled()) << "still editing: the address can be completed";
        // The same edit goes on after the refusal; no new click on btnAlterar is needed.
        replaceText(&w, "dbedtBairro_Cobranca", "Jardins");
        click(&w, "btnconfirmar");
        EXPECT_EQ(copias(), QStringList({kCopia10}));
    });
    EXPECT_EQ(servidor("SELECT Bairro_Cobranca FROM PG_Terceiro_Cobranca WHERE ID_Terceiro = 10"), "Jardins");
}

TEST_F(EnderecoTerceiro, Delivery_NamesFollowTheRowAfterEachScroll)
{
    abrir<TfrmPG_Terceiro_Entrega>("TfrmPG_Terceiro_Entrega", 10, [&](TfrmPG_Terceiro_Entrega &w) {
        EXPECT_EQ(texto(&w, "edtNome_Municipio"), "Curitiba");
        EXPECT_EQ(texto(&w, "edtNome_Estado"), "Paraná");
        // The window shows one third party; a wider select shows the names follow each row.
        w.cdsPG_Terceiro_Entrega.close();
        // The command is replaced between close() and open() so that the new rows are read. The
        // order puts 10 first and 11 second; 12 has no delivery row.
        w.cdsPG_Terceiro_Entrega.setCommandText("Select * From PG_Terceiro_Entrega Order By ID_Terceiro");
        w.cdsPG_Terceiro_Entrega.open();
        // Moves from 10, in Curitiba, to 11, in São Paulo; the first-row button then goes back, so
        // the names are checked in both directions.
        click(&w, "btnProximo");
        EXPECT_EQ(texto(&w, "edtNome_Municipio"), "São Paulo");
        EXPECT_EQ(texto(&w, "edtNome_Estado"), "São Paulo");
        click(&w, "btnPrimeiro");
        EXPECT_EQ(texto(&w, "edtNome_Municipio"), "Curitiba");
        EXPECT_EQ(texto(&w, "edtNome_Pais"), "Brasil");
    });
}

TEST_F(EnderecoTerceiro, Delivery_SearchFillsTheCodes_SaveCopiesAndRepositions)
{
    abrir<TfrmPG_Terceiro_Entrega>("TfrmPG_Terceiro_Entrega", 10, [&](TfrmPG_Terceiro_Entrega &w) {
        EXPECT_FALSE(w.btnIncluir->isEnabled());
        EXPECT_FALSE(find<QWidget>(&w, "dbedtEndereco_Entrega")->isEnabled());
        click(&w, "btnAlterar");
        EXPECT_TRUE(find<QWidget>(&w, "dbedtEndereco_Entrega")->isEnabled());
        Modals modals;
        modals.expect<TfrmProcura_Municipio>("TfrmProcura_Municipio", [](TfrmProcura_Municipio &p) {
            p.ID_Pais = 55;
            p.Codigo_Estado = 35;
            p.ID_Municipio = 3550308;
            p.accept();
        });
        click(&w, "btnProcura_Municipio");
        // The three codes are in the row being edited before the save; they were 55, 41 and
        // 4106902.
        EXPECT_EQ(w.cdsPG_Terceiro_Entrega.fieldByName("ID_Pais_Entrega")->asInteger(), 55);
        EXPECT_EQ(w.cdsPG_Terceiro_Entrega.fieldByName("Codigo_Estado_Entrega")->asInteger(), 35);
        EXPECT_EQ(w.cdsPG_Terceiro_Entrega.fieldByName("ID_Municipio_Entrega")->asInteger(), 3550308);
        EXPECT_EQ(texto(&w, "edtNome_Municipio"), "São Paulo");
        session.server.clearRecords();
        click(&w, "btnconfirmar");
        EXPECT_EQ(copias(), QStringList({kCopia10}));
        EXPECT_FALSE(find<QWidget>(&w, "dbedtEndereco_Entrega")->isEnabled());
        // After the save the window must still stand on the same third party, now with the new
        // municipality.
        EXPECT_EQ(w.cdsPG_Terceiro_Entrega.fieldByName("ID_Terceiro")->asInteger(), 10);
        EXPECT_EQ(w.cdsPG_Terceiro_Entrega.fieldByName("ID_Municipio_Entrega")->asInteger(), 3550308);
    });
    EXPECT_EQ(servidor("SELECT ID_Municipio_Entrega FROM PG_Terceiro_Entrega WHERE ID_Terceiro = 10"), "3550308");
}

TEST_F(EnderecoTerceiro, WithoutTheRegistersMenu_TheServerRefusesTheChange)
{
    // A separate session with its own server and the same rows, because the session of the base
    // class already received the writing right in the constructor.
    ClientSession semDireito(kEnderecoFixture);
    semDireito.server.grant({"PG_Terceiros"}); // the third parties menu itself: its windows read, none of its items writes
    Modals modals;
    modals.expect<TfrmPG_Terceiro_Entrega>("TfrmPG_Terceiro_Entrega", [&](TfrmPG_Terceiro_Entrega &w) {
        click(&w, "btnAlterar");
        replaceText(&w, "dbedtBairro_Entrega", "Outro");
        messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_FALSE(w.Atualizacao_OK);
        // The refusal leaves the change pending, so the edit is cancelled before the script ends.
        click(&w, "btnCancelar");
    });
    // abrir() cannot be used here, as it opens the window on the main window of the other session.
    vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Entrega", &semDireito.main(),
                                        [&](QWidget &w) { w.setProperty("ID_Terceiro", 10); });
    // Read from this session's own server; servidor() would not show whether the refused change
    // had been written there.
    EXPECT_EQ(semDireito.server.value("SELECT Bairro_Entrega FROM PG_Terceiro_Entrega WHERE ID_Terceiro = 10"), "Porto");
}
