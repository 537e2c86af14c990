// Carriers, the carrier picker, trucks and the small registers of transport, driven as a user
// does: the number checks of a carrier, the picker's request and choice, the plate rules and
// the gate's automatic insert of a truck, the numbering of operation types, the unloading
// types read again after a save, and each register opened from its menu item.

#include "client/registers/Cadastros_Transporte.h"
#include "client/registers/UfrmPG_Caminhao.h"
#include "client/registers/UfrmPG_Transportadora.h"
#include "client/registers/UfrmProcura_Municipio.h"
#include "client/registers/UfrmProcura_Transportadoras.h"
#include "client/shell/UfrmFiltrar.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Carrier 4 keeps its number with a trailing blank, as an older client stored it.
const QString kTransportadorasFixture = QStringLiteral(
    "INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil'), (54, 'Argentina');"
    "INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Nome_Estado, Sigla_Estado) VALUES "
    "(55, 35, 'São Paulo', 'SP'), (55, 41, 'Paraná', 'PR'), (54, 1, 'Buenos Aires', 'BA');"
    "INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 41, 4106902, 'Curitiba');"
    "INSERT INTO PG_Tipo_Cobranca_Transporte (ID_Tipo_Cobranca_Transporte, Descr_Tipo_Cobranca_Transporte) VALUES "
    "(1, 'Por Peso'), (2, 'Por Viagem');"
    "INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Tipo_de_Pessoa, Nome_Razao_Transportadora, CNPJ_CPF_Transportadora, "
    "Inscr_Est_Transportadora, Transportadora_Disponivel, ID_Tipo_Cobranca_Transporte) VALUES "
    "(4, 1, 'J', 'RAPIDO SUL', '04599754000160 ', '111', 'S', 1),"
    "(8, 1, 'J', 'RAPIDO SUL', '11222333000181', '222', 'S', 1),"
    "(5, 1, 'F', 'Joao Frete', '52998224725', '333', 'S', 2),"
    "(9, 2, 'J', 'Da Filial', '60123456000170', '444', 'S', 1);"
    "INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao) VALUES (1, 'Toco'), (2, 'Carreta');");

// Seeds the test server with the carrier rows and grants the menu items its windows work under.
// Company 1 is the current one: it owns carriers 4, 8 and 5, while carrier 9 belongs to company 2
// and serves the checks on company separation.
class Transportadoras : public RegistroTeste {
protected:
    // The extra SQL runs after the shared rows, so a derived fixture may insert rows that refer to
    // the carriers, states and truck types above.
    explicit Transportadoras(const QString &extra = {}) : RegistroTeste(kTransportadorasFixture + extra)
    {
        // The server refuses a save when the menu item of the register is not granted, so a new
        // register tested through this fixture needs its item added here.
        session.server.grant({"PG_Cadastro_Transportadoras", "PG_Caminhao", "PG_Tipo_Operacao_Transporte", "PG_Cadastro_Tipos_Descarga",
                              "PG_Cadastro_Tipos_Distribuicao"});
    }

    // Opens a window as its menu item does and runs the script in it.
    template <class W>
    void abrir(const char *classe, const std::function<void(W &)> &script)
    {
        // The expectation has to stand before the window opens, because the script runs while
        // open() is still busy with the modal window. This object is local and out of the script's
        // reach, so a script that opens a second window brings a Modals of its own.
        Modals modals;
        modals.expect<W>(classe, script);
        vx::WindowRegistry::instance().open(QString::fromLatin1(classe), &session.main());
    }

    // Compares the whole command text, so double blanks and the XML tags around the statement
    // count. Use algumContem when a fragment is enough, above all to prove that a command was not
    // sent.
    bool enviado(const QString &comando) const { return session.server.commandTexts().contains(comando); }
    bool algumContem(const QString &trecho) const
    {
        for (const QString &c : session.server.commandTexts())
            if (c.contains(trecho))
                return true;
        return false;
    }

    // The text the server gives when it refuses to insert this operation type.
    QString recusaOperacao(int codigo)
    {
        // Uses a dataset of its own to provoke the same refusal the window will meet, so the tests
        // need not repeat the server's wording. The key must already be taken when this runs: with
        // a free key the insert would go through, leave a row behind and fail the two checks at
        // the end.
        vx::ClientDataSet probe;
        probe.bind(&session.server.connection(), "Geral", "dspPG_Tipo_Operacao_Transporte");
        probe.setCommandText("Select * From PG_Tipo_Operacao_Transporte");
        probe.open();
        QString text;
        // Set before applyUpdates, since the refusal is reported through this handler during that
        // call.
        probe.onReconcileError = [&](vx::ClientDataSet &, const vx::ReconcileError &e) { text = e.message; };
        probe.append();
        probe.fieldByName("ID_Tipo_Operacao_Transporte")->setAsInteger(codigo);
        // The result is the number of rows refused, so a value above 0 means that the server
        // turned the insert down.
        EXPECT_GT(probe.applyUpdates(0), 0);
        EXPECT_FALSE(text.isEmpty());
        return text;
    }
};

// Moves the window's own dataset to the carrier, and the controls follow. It gives false for an id
// that is not in the loaded list, such as carrier 9 of the other company, so callers assert the
// result before they go on.
bool irParaTransportadora(TfrmPG_Transportadora &w, int id)
{
    return w.cdsPG_Transportadora.locate("ID_Transportadora", vx::Value(qint64(id)));
}

} // namespace

// ---------------------------------------------------------------- carriers

TEST_F(Transportadoras, Insert_NumberOfTheCompanyWithTrailingBlanks_Refused_AnotherCompanysAccepted)
{
    abrir<TfrmPG_Transportadora>("TfrmPG_Transportadora", [&](TfrmPG_Transportadora &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Transportadoras");
        // Carriers 4, 8 and 5; carrier 9 is of company 2.
        EXPECT_EQ(coluna(w.cdsPG_Transportadora, "ID_Transportadora").size(), 3) << "the current company's only";
        EXPECT_FALSE(w.btnProcurar_Produto->isEnabled());

        // A new record starts with the current company, "J" and "S", and the combo boxes show
        // these codes as "Jurídica" and "Sim".
        click(&w, "btnIncluir");
        EXPECT_EQ(w.cdsPG_Transportadora.fieldByName("ID_Empresa")->asInteger(), 1);
        EXPECT_EQ(w.cdsPG_Transportadora.fieldByName("Tipo_de_Pessoa")->asString(), "J");
        EXPECT_EQ(w.cdsPG_Transportadora.fieldByName("Transportadora_Disponivel")->asString(), "S");
        EXPECT_EQ(w.dbcbTipo_de_Pessoa->currentText(), "Jurídica");
        EXPECT_EQ(w.dbcbTransportadora_Disponivel->currentText(), "Sim");
        for (QWidget *c : std::initializer_list<QWidget *>{w.dbcbTipo_de_Pessoa, w.dbedtCNPJ_CPF_Transportadora, w.btnProcurar_Produto,
                                                           w.dbcbTransportadora_Disponivel, w.dblkpID_Tipo_Cobranca_Transporte})
            EXPECT_TRUE(c->isEnabled()) << describe(c).toStdString();
        EXPECT_TRUE(w.dbedtNome_Razao_Transportadora->hasFocus());

        typeText(w.dbedtNome_Razao_Transportadora, "Nova Transportes");
        // This is the number of carrier 4 without its trailing blank. It must be refused all the
        // same, which is why the statement checked below trims the stored side.
        replaceText(w.dbedtCNPJ_CPF_Transportadora, "04599754000160");
        leave(w.dbedtCNPJ_CPF_Transportadora);
        typeText(&w, "dbedtInscr_Est_Transportadora", "555");
        escolher(w.dblkpID_Tipo_Cobranca_Transporte, "Por Viagem");

        // A message is announced before the click that raises it, and verify() afterwards proves
        // that it came.
        messages.expect(Information, "Já existe uma transportadora cadastrada com este CNPJ/CPF !!!");
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w.Editando()) << "nothing saved, still editing";
        // The count is limited to company 1, which is what lets the next number through although
        // carrier 9 already has it.
        EXPECT_TRUE(enviado("<select_generico><sentenca_sql>Select Count(*)  From PG_Transportadora  Where ID_Empresa = 1"
                            "   and RTrim(CNPJ_CPF_Transportadora) = '04599754000160'</sentenca_sql></select_generico>"));

        // The number of a carrier of another company is free here.
        replaceText(w.dbedtCNPJ_CPF_Transportadora, "60123456000170");
        leave(w.dbedtCNPJ_CPF_Transportadora);
        // The record is still the one refused a moment ago: only its number was changed, so the
        // other entries must have survived the refusal.
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
        for (QWidget *c : std::initializer_list<QWidget *>{w.dbcbTipo_de_Pessoa, w.dbedtCNPJ_CPF_Transportadora, w.btnProcurar_Produto,
                                                           w.dbcbTransportadora_Disponivel, w.dblkpID_Tipo_Cobranca_Transporte})
            EXPECT_FALSE(c->isEnabled()) << describe(c).toStdString();
    });
    // The parts read company 1, person type J, available S, charge type 2 ("Por Viagem"), then the
    // name. The condition on ID_Empresa keeps carrier 9, which has the same number, out of the
    // result.
    EXPECT_EQ(servidor("SELECT ID_Empresa || Tipo_de_Pessoa || Transportadora_Disponivel || ID_Tipo_Cobranca_Transporte || '/' || "
                       "Nome_Razao_Transportadora FROM PG_Transportadora WHERE CNPJ_CPF_Transportadora = '60123456000170' AND ID_Empresa = 1"),
              "1JS2/Nova Transportes");
}

TEST_F(Transportadoras, Edit_NeverChecksTheNumber_AndKeepsNumberAndPersonTypeAsSaved)
{
    abrir<TfrmPG_Transportadora>("TfrmPG_Transportadora", [&](TfrmPG_Transportadora &w) {
        ASSERT_TRUE(irParaTransportadora(w, 8));
        // Forgets the commands sent while the window opened, so that the search for a duplicate
        // check further down covers this edit alone.
        session.server.clearRecords();
        click(&w, "btnAlterar");
        EXPECT_TRUE(w.btnProcurar_Produto->isEnabled());
        EXPECT_TRUE(w.dbcbTransportadora_Disponivel->isEnabled());
        EXPECT_TRUE(w.dblkpID_Tipo_Cobranca_Transporte->isEnabled());
        EXPECT_FALSE(w.dbcbTipo_de_Pessoa->isEnabled()) << "the person type would clear a number that cannot be typed again";
        EXPECT_FALSE(w.dbedtCNPJ_CPF_Transportadora->isEnabled());
        EXPECT_TRUE(w.dbedtNome_Razao_Transportadora->hasFocus());
        replaceText(w.dbedtNome_Razao_Transportadora, "RAPIDO SUL LTDA");
        // The combo box shows "Não" but the record stores "N", as the final query shows.
        escolher(w.dbcbTransportadora_Disponivel, "Não");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
        EXPECT_FALSE(algumContem("Count(*)  From PG_Transportadora")) << "an edit runs no duplicate check";

        // Cancel disables the same controls.
        click(&w, "btnAlterar");
        pressKey(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.btnProcurar_Produto->isEnabled());
        EXPECT_FALSE(w.dblkpID_Tipo_Cobranca_Transporte->isEnabled());
    });
    // The name and availability are the new ones and the number is the one carrier 8 started with.
    EXPECT_EQ(servidor("SELECT Nome_Razao_Transportadora || '/' || Transportadora_Disponivel || '/' || CNPJ_CPF_Transportadora "
                       "FROM PG_Transportadora WHERE ID_Transportadora = 8"),
              "RAPIDO SUL LTDA/N/11222333000181");
}

TEST_F(Transportadoras, Number_WrongDigitsRefusedOnLeaving_PersonTypeClearsItAndSetsLabelAndMask)
{
    abrir<TfrmPG_Transportadora>("TfrmPG_Transportadora", [&](TfrmPG_Transportadora &w) {
        // The records show their person type: "F" a CPF, anything else a CNPJ.
        ASSERT_TRUE(irParaTransportadora(w, 5));
        // Moving between saved records is enough to switch the label and the mask; no edit is
        // needed. Carrier 5 is stored with "F" and carrier 8 with "J".
        EXPECT_EQ(w.dbcbTipo_de_Pessoa->currentText(), "Física");
        EXPECT_EQ(w.lblCNPJ_CPF_Transportadora->text(), "CPF");
        ASSERT_TRUE(irParaTransportadora(w, 8));
        EXPECT_EQ(w.lblCNPJ_CPF_Transportadora->text(), "CNPJ");
        // The middle part of the mask, 0, keeps the punctuation out of the stored value, so the
        // field holds bare digits.
        EXPECT_EQ(w.dbedtCNPJ_CPF_Transportadora->effectiveMask(), "00.000.000/0000-00;0;_");

        click(&w, "btnIncluir");
        messages.expect(Information, "CNPJ Inválido!");
        // Differs from carrier 8's number in the last digit. For 112223330001 the weighted sum is
        // 102, remainder 3, so the first check digit is 11 - 3 = 8; the second sum is 120,
        // remainder 10, which gives 1. The number must therefore end in 81, and 82 is refused.
        replaceText(w.dbedtCNPJ_CPF_Transportadora, "11222333000182");
        leave(w.dbedtCNPJ_CPF_Transportadora);
        messages.verify();
        EXPECT_TRUE(w.dbedtCNPJ_CPF_Transportadora->hasFocus()) << "the focus goes back to the number";

        // Changing the person type has to drop the number, because the 14 digits of a CNPJ do not
        // fit the 11 places of the CPF mask.
        escolher(w.dbcbTipo_de_Pessoa, "Física");
        EXPECT_TRUE(w.cdsPG_Transportadora.fieldByName("CNPJ_CPF_Transportadora")->asString().isEmpty()) << "the number is cleared";
        EXPECT_EQ(w.cdsPG_Transportadora.fieldByName("Tipo_de_Pessoa")->asString(), "F");
        EXPECT_EQ(w.lblCNPJ_CPF_Transportadora->text(), "CPF");
        EXPECT_EQ(w.dbedtCNPJ_CPF_Transportadora->effectiveMask(), "000.000.000-00;0;_");

        messages.expect(Information, "CPF Inválido!");
        // For 123456789 the first sum is 210, remainder 1, which gives check digit 0; the second
        // is 255, remainder 2, which gives 9. The valid ending is 09, so 00 is refused.
        replaceText(w.dbedtCNPJ_CPF_Transportadora, "12345678900");
        leave(w.dbedtCNPJ_CPF_Transportadora);
        messages.verify();
        EXPECT_TRUE(w.dbedtCNPJ_CPF_Transportadora->hasFocus());

        // A valid CPF: the sums 162 and 204 leave remainders 8 and 6, which give the check digits
        // 3 and 5. No message is expected on leaving.
        replaceText(w.dbedtCNPJ_CPF_Transportadora, "11144477735");
        leave(w.dbedtCNPJ_CPF_Transportadora);
        EXPECT_EQ(w.cdsPG_Transportadora.fieldByName("CNPJ_CPF_Transportadora")->asString(), "11144477735") << "digits only";

        // The clearing works in both directions, and it also drops a number that was valid for the
        // former type.
        escolher(w.dbcbTipo_de_Pessoa, "Jurídica");
        EXPECT_EQ(w.lblCNPJ_CPF_Transportadora->text(), "CNPJ");
        EXPECT_TRUE(w.cdsPG_Transportadora.fieldByName("CNPJ_CPF_Transportadora")->asString().isEmpty());
        pressKey(&w, Qt::Key_Escape);
    });
}

TEST_F(Transportadoras, MunicipalitySearch_WritesTheCodesAndShowsTheirNames_CancelledWritesZeros)
{
    abrir<TfrmPG_Transportadora>("TfrmPG_Transportadora", [&](TfrmPG_Transportadora &w) {
        click(&w, "btnIncluir");
        // Serves both searches of this test. The script of each one runs inside the click on the
        // button, so it is queued just before that click.
        Modals modals;
        modals.expect<TfrmProcura_Municipio>("TfrmProcura_Municipio", [](TfrmProcura_Municipio &p) {
            typeText(p.EditNome_Municipio, "Curitiba");
            click(&p, "btnPesquisar");
            // A double click on the first row takes it as the choice and closes the search.
            doubleClick(p.gridSelecao_Produtos, p.gridSelecao_Produtos->model()->index(0, 0));
        });
        click(&w, "btnProcurar_Produto");
        // A municipality is identified together with its state and country, so one choice writes
        // three codes: 4106902, 41 and 55. The names are shown in separate edits beside them.
        EXPECT_EQ(w.cdsPG_Transportadora.fieldByName("ID_Municipio")->asInteger(), 4106902);
        EXPECT_EQ(w.cdsPG_Transportadora.fieldByName("Codigo_Estado")->asInteger(), 41);
        EXPECT_EQ(w.cdsPG_Transportadora.fieldByName("ID_Pais")->asInteger(), 55);
        EXPECT_EQ(w.edtNome_Municipio->text(), "Curitiba");
        EXPECT_EQ(w.edtNome_Estado->text(), "Paraná");
        EXPECT_EQ(w.edtNome_Pais->text(), "Brasil");

        // The second search is left without a choice while the record still holds Curitiba, so the
        // zeros below prove that a cancel overwrites the earlier codes and does not keep them.
        modals.expect("TfrmProcura_Municipio", [](QWidget &p) { reject(p); });
        click(&w, "btnProcurar_Produto");
        // Read as text on purpose: "0" tells a written zero from an empty field.
        EXPECT_EQ(w.cdsPG_Transportadora.fieldByName("ID_Municipio")->asString(), "0");
        EXPECT_EQ(w.cdsPG_Transportadora.fieldByName("ID_Pais")->asString(), "0");
        EXPECT_EQ(w.edtNome_Municipio->text(), "");
        EXPECT_EQ(w.edtNome_Pais->text(), "");
        pressKey(&w, Qt::Key_Escape);
    });
}

// ---------------------------------------------------------------- the carrier picker

TEST_F(Transportadoras, Picker_ExactRequest_OfEqualNamesTheLastWins_OutputsAsProperties)
{
    Modals modals;
    modals.expect<TfrmProcura_Transportadoras>("TfrmProcura_Transportadoras", [&](TfrmProcura_Transportadoras &p) {
        // The picker has already sent its request by the time the script runs, so its command is
        // the latest one.
        EXPECT_EQ(session.server.commandTexts().back(), "<retornar_transportadoras><id_empresa>1</id_empresa></retornar_transportadoras>");
        QStringList nomes;
        for (int i = 0; i < p.TreeTransportadora->topLevelItemCount(); ++i)
            nomes << p.TreeTransportadora->topLevelItem(i)->text(0);
        EXPECT_EQ(nomes, QStringList({"Joao Frete", "RAPIDO SUL", "RAPIDO SUL"})) << "in the reply's order";
        // The first "RAPIDO SUL" node (id 4): the reply's last of that name (id 8) is chosen.
        p.TreeTransportadora->setCurrentItem(p.TreeTransportadora->topLevelItem(1));
        doubleClickCurrent(p.TreeTransportadora);
    });
    // Starts at -1, a value the picker does not give: a closed picker without a choice gives 0. A
    // callback that did not run would thus show up.
    int id = -1;
    QString nome, numero;
    // The third argument, empty here, would prepare the window before it is shown; the last one
    // reads the results after it closes. The caller sees a plain QWidget, so the choice travels as
    // properties and their names are part of the contract.
    vx::WindowRegistry::instance().open("TfrmProcura_Transportadoras", &session.main(), {}, [&](QWidget &p) {
        id = p.property("Transportadora_Selecionada").toInt();
        nome = p.property("Razao_Social_Transportadora").toString();
        numero = p.property("CNPJ_CPF_Transportadora").toString();
    });
    // The tree finds the carrier by its name, so two equal names cannot be told apart: the click
    // was on the node of carrier 4, yet id and number are those of carrier 8.
    EXPECT_EQ(id, 8);
    EXPECT_EQ(nome, "RAPIDO SUL");
    EXPECT_EQ(numero, "11222333000181");
}

TEST_F(Transportadoras, Picker_NothingSelected_AsksAndStaysOpen_ClosedWithoutChoiceGivesNothing)
{
    // Built directly and not through the registry, so the object outlives its modal run and its
    // members can be read afterwards.
    TfrmProcura_Transportadoras picker(&session.main());
    Modals modals;
    modals.expect<TfrmProcura_Transportadoras>("TfrmProcura_Transportadoras", [&](TfrmProcura_Transportadoras &p) {
        p.TreeTransportadora->clearSelection();
        messages.expect(Information, "Favor selecionar uma transportadora !");
        // An invalid index stands for a double click on the empty area of the tree.
        doubleClick(p.TreeTransportadora, QModelIndex());
        messages.verify();
        EXPECT_TRUE(p.isVisible()) << "the picker waits for a choice";
        reject(p);
    });
    vx::showModal(picker);
    // The outputs of a picker closed without a choice are 0 and empty texts, and a caller can test
    // the id against 0.
    EXPECT_EQ(picker.Transportadora_Selecionada, 0);
    EXPECT_EQ(picker.Razao_Social_Transportadora, "");
    EXPECT_EQ(picker.CNPJ_CPF_Transportadora, "");
    EXPECT_EQ(picker.property("Transportadora_Selecionada").toInt(), 0);
}

// ---------------------------------------------------------------- trucks

namespace {

// Builds one truck more than the 100 the register lists at first, so the limit becomes visible.
QString centoEUmCaminhoes()
{
    QStringList linhas;
    // The first arg() fills every %1 with the id and the second pads %2 to four digits. For i = 7
    // the row is (7, 1, 'AAA0007', 'Caminhão 7', 1, 8, 55, 35): company 1, truck type 1, carrier
    // 8, country 55 and state 35.
    for (int i = 1; i <= 101; ++i)
        linhas << QStringLiteral("(%1, 1, 'AAA%2', 'Caminhão %1', 1, 8, 55, 35)").arg(i).arg(i, 4, 10, QLatin1Char('0'));
    return QStringLiteral("INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, Descricao_Geral, ID_Tipo_Caminhao, ID_Transportadora, "
                          "ID_Pais_Placa, Codigo_Estado_Placa) VALUES ")
           + linhas.join(QLatin1Char(',')) + QStringLiteral(";");
}

// Adds the 101 trucks to the shared rows. They refer to carrier 8, truck type 1 and state 35, so
// those rows must stay in the shared fixture.
class Caminhoes : public Transportadoras {
protected:
    Caminhoes() : Transportadoras(centoEUmCaminhoes()) {}
};

} // namespace

TEST_F(Caminhoes, TheListShows100UntilTheFilterIsUsed_ShortPlateRefusedOnConfirm)
{
    abrir<TfrmPG_Caminhao>("TfrmPG_Caminhao", [&](TfrmPG_Caminhao &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Caminhão");
        // One of the 101 trucks stays out until a filter is used.
        EXPECT_EQ(w.cdsPG_Caminhao.recordCount(), 100);
        EXPECT_EQ(w.edtNome_Transportadora->text(), "RAPIDO SUL") << "the carrier's name beside its code";

        Modals modals;
        modals.expect<TfrmFiltrar>("TfrmFiltrar", [](TfrmFiltrar &f) {
            escolher(f.cbFiltro1, "Placa");
            // The plate of truck 101, since the number part is the id padded to four digits.
            typeText(f.edtTexto1, "AAA0101");
            click(&f, "btnFiltrar");
        });
        click(&w, "btnFiltrar");
        EXPECT_EQ(coluna(w.cdsPG_Caminhao, "ID_Caminhao"), QStringList({"101"}));

        click(&w, "btnAlterar");
        EXPECT_TRUE(w.dbedtPlaca->hasFocus());
        // Six characters where a plate has seven.
        replaceText(w.dbedtPlaca, "ABC123");
        messages.expect(Information, "A placa informada é inválida. Favor fornecer novamente.");
        // The keys go to the plate edit itself, so the save is asked for while the focus is still
        // in the field. The refusal must keep the record in edit and the focus on the plate.
        pressKeys(w.dbedtPlaca, QKeySequence("Ctrl+S"));
        messages.verify();
        EXPECT_TRUE(w.Editando());
        EXPECT_TRUE(w.dbedtPlaca->hasFocus());

        // Typed in small letters; the query at the end finds it stored as ABC1234.
        replaceText(w.dbedtPlaca, "abc1234");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
    });
    EXPECT_EQ(servidor("SELECT Placa FROM PG_Caminhao WHERE ID_Caminhao = 101"), "ABC1234");
}

TEST_F(Transportadoras, Truck_AutomaticInsertFromTheGate_PlateFilled_CarrierFromThePicker_StatesOfTheCountry)
{
    // Does not use abrir, because the automatic insert needs two properties set before the window
    // is shown and abrir has no place for them. The script refers to this same object to queue the
    // picker.
    Modals modals;
    modals.expect<TfrmPG_Caminhao>("TfrmPG_Caminhao", [&](TfrmPG_Caminhao &w) {
        // The window is already inserting although no button was clicked; the properties set below
        // cause it.
        EXPECT_TRUE(w.Editando());
        EXPECT_EQ(w.cdsPG_Caminhao.fieldByName("Placa")->asString(), "XYZ9876") << "the first 7 characters";
        EXPECT_EQ(w.cdsPG_Caminhao.fieldByName("ID_Empresa")->asInteger(), 1);
        // The plate is filled in, so the focus goes past it to the description.
        EXPECT_EQ(QApplication::focusWidget(), w.dbedtDescricao_Geral);

        typeText(w.dbedtDescricao_Geral, "Volvo azul");
        modals.expect<TfrmProcura_Transportadoras>("TfrmProcura_Transportadoras", [](TfrmProcura_Transportadoras &p) {
            activate(&p); // offscreen a dialog shares its owner's activation: activate it as a window manager would
            // The activation must not load the list a second time, hence the count of exactly 1.
            EXPECT_EQ(p.fillCount(), 1);
            selectText(p.TreeTransportadora, "Joao Frete");
            doubleClickCurrent(p.TreeTransportadora);
        });
        click(&w, "btnProcura_Transportadora");
        // "Joao Frete" is a name without a double in the fixture, so the picker gives carrier 5
        // without ambiguity.
        EXPECT_EQ(w.cdsPG_Caminhao.fieldByName("ID_Transportadora")->asInteger(), 5);
        EXPECT_EQ(w.edtNome_Transportadora->text(), "Joao Frete");

        escolher(find<QComboBox>(&w, "dblkpID_Tipo_Caminhao"), "Carreta");
        escolher(w.dblkpID_Pais_Placa, "Brasil");
        // Choosing the country reloads the states. Buenos Aires belongs to country 54 and drops
        // out, and Paraná comes before São Paulo although it was inserted after it.
        EXPECT_EQ(coluna(w.cdsPG_Estado, "Nome_Estado"), QStringList({"Paraná", "São Paulo"})) << "that country's, by name";
        w.cdsPG_Caminhao.fieldByName("Codigo_Estado_Placa")->setAsInteger(41);
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
        // A save leaves the window open, so the script closes it; open() returns after that.
        w.reject();
    });
    // Runs before the window is shown, which is why the insert can start by itself. The plate has
    // eight characters here and is cut to "XYZ9876".
    vx::WindowRegistry::instance().open("TfrmPG_Caminhao", &session.main(), [](QWidget &w) {
        w.setProperty("Insercao_Automatica", true);
        w.setProperty("Placa_Inclusao_Automatica", "XYZ98765");
    });
    // Company 1, the description, carrier 5, truck type 2 ("Carreta"), country 55 and state 41.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '/' || Descricao_Geral || '/' || ID_Transportadora || '/' || ID_Tipo_Caminhao || '/' || "
                       "ID_Pais_Placa || '/' || Codigo_Estado_Placa FROM PG_Caminhao WHERE Placa = 'XYZ9876'"),
              "1/Volvo azul/5/2/55/41");
}

// ---------------------------------------------------------------- operation, unloading and distribution types

TEST_F(Transportadoras, OperationTypes_KeyIsTheHighestPlusOne_ATakenKeyShowsTheServersText)
{
    abrir<TfrmPG_Tipo_Operacao_Transporte>("TfrmPG_Tipo_Operacao_Transporte", [&](TfrmPG_Tipo_Operacao_Transporte &w) {
        EXPECT_EQ(w.windowTitle(), "Tipo de Operação de Transporte");
        EXPECT_FALSE(w.dbedtDescr_Tipo_Operacao_Transporte->isEnabled());
        click(&w, "btnIncluir");
        // The key is asked for when the insert starts, not when it is saved. On an empty table MAX
        // gives null, IsNull turns it into 0, and 0 + 1 makes the first key 1.
        EXPECT_TRUE(enviado("<select_generico_svd><sentenca_sql>Select IsNull(MAX(ID_Tipo_Operacao_Transporte), 0) + 1  "
                            "From PG_Tipo_Operacao_Transporte</sentenca_sql></select_generico_svd>"));
        EXPECT_EQ(w.cdsPG_Tipo_Operacao_Transporte.fieldByName("ID_Tipo_Operacao_Transporte")->asInteger(), 1) << "an empty table";
        EXPECT_TRUE(w.dbedtDescr_Tipo_Operacao_Transporte->isEnabled());
        EXPECT_TRUE(w.dbedtDescr_Tipo_Operacao_Transporte->hasFocus());
        typeText(w.dbedtDescr_Tipo_Operacao_Transporte, "Entrega");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
        EXPECT_FALSE(w.dbedtDescr_Tipo_Operacao_Transporte->isEnabled());

        pressKeys(&w, QKeySequence("Ctrl+I"));
        // The saved type has key 1, so the highest plus one is 2. Nothing reserves this number,
        // which gives another workstation time to take it before the save.
        EXPECT_EQ(w.cdsPG_Tipo_Operacao_Transporte.fieldByName("ID_Tipo_Operacao_Transporte")->asInteger(), 2);
        typeText(w.dbedtDescr_Tipo_Operacao_Transporte, "Coleta");
        // Another workstation takes code 2 meanwhile.
        session.server.exec("INSERT INTO PG_Tipo_Operacao_Transporte (ID_Tipo_Operacao_Transporte, Descr_Tipo_Operacao_Transporte) "
                            "VALUES (2, 'Outra estação');");
        // recusaOperacao runs here, before the click, and relies on row 2 having just been
        // inserted. Two messages follow the click: first the server's own text, then the general
        // one.
        messages.expect(Information, recusaOperacao(2)).expect(Information, "Impossível efetuar alterações");
        click(&w, "btnconfirmar");
        messages.verify();
        // The refused record stays in edit with its text still open, and it takes a cancel to
        // leave it.
        EXPECT_TRUE(w.Editando());
        EXPECT_TRUE(w.dbedtDescr_Tipo_Operacao_Transporte->isEnabled());
        click(&w, "btnCancelar");
        EXPECT_FALSE(w.dbedtDescr_Tipo_Operacao_Transporte->isEnabled());
    });
    // Row 2 still has the other workstation's text, so neither the window nor the probe in
    // recusaOperacao wrote over it.
    EXPECT_EQ(servidor("SELECT Descr_Tipo_Operacao_Transporte FROM PG_Tipo_Operacao_Transporte WHERE ID_Tipo_Operacao_Transporte = 2"),
              "Outra estação");
}

TEST_F(Transportadoras, UnloadingTypes_ListReadAgainAfterASave_CancelReadsTheRecordAgain_DistributionTypeInserts)
{
    // Type 2 belongs to company 2 and must not appear in the list of the window.
    session.server.exec("INSERT INTO PG_Tipo_Descarga (ID_Tipo_Descarga, ID_Empresa, Descricao_Tipo_Descarga) VALUES "
                        "(1, 1, 'Ponte Rolante'), (2, 2, 'Da Filial');");
    abrir<TfrmPG_Tipo_Descarga>("TfrmPG_Tipo_Descarga", [&](TfrmPG_Tipo_Descarga &w) {
        EXPECT_EQ(coluna(w.cdsPG_Tipo_Descarga, "ID_Tipo_Descarga"), QStringList({"1"}));
        click(&w, "btnIncluir");
        EXPECT_TRUE(find<QWidget>(&w, "dbedtDescricao_Tipo_Descarga")->hasFocus());
        typeText(&w, "dbedtDescricao_Tipo_Descarga", "Guindaste");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
        // The key is looked up on the server rather than assumed, and the list must then show this
        // same key. That works only if the window has read its rows again after the save.
        const QString novo = servidor("SELECT ID_Tipo_Descarga FROM PG_Tipo_Descarga WHERE Descricao_Tipo_Descarga = 'Guindaste'");
        ASSERT_FALSE(novo.isEmpty());
        EXPECT_EQ(coluna(w.cdsPG_Tipo_Descarga, "ID_Tipo_Descarga"), QStringList({"1", novo})) << "read again from the server";
        EXPECT_EQ(servidor("SELECT ID_Empresa FROM PG_Tipo_Descarga WHERE ID_Tipo_Descarga = " + novo), "1");

        // Another workstation renames the record while this one edits it; a cancel shows the stored text.
        w.cdsPG_Tipo_Descarga.first();
        click(&w, "btnAlterar");
        // Three texts are in play: the loaded 'Ponte Rolante', this draft and the one stored below
        // meanwhile. After the cancel the third must show, which a mere undo of the draft would
        // not give.
        replaceText(&w, "dbedtDescricao_Tipo_Descarga", "Rascunho");
        session.server.exec("UPDATE PG_Tipo_Descarga SET Descricao_Tipo_Descarga = 'Ponte Rolante 20t' WHERE ID_Tipo_Descarga = 1;");
        click(&w, "btnCancelar");
        EXPECT_EQ(w.cdsPG_Tipo_Descarga.fieldByName("Descricao_Tipo_Descarga")->asString(), "Ponte Rolante 20t");
    });

    abrir<TfrmPG_Tipo_Distribuicao>("TfrmPG_Tipo_Distribuicao", [&](TfrmPG_Tipo_Distribuicao &w) {
        EXPECT_EQ(w.cdsPG_Tipo_Distribuicao.findField("ID_Empresa"), nullptr) << "shared by every company";
        click(&w, "btnIncluir");
        typeText(&w, "dbedtDescricao_Tipo_Distribuicao", "Fracionada");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
    });
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Tipo_Distribuicao WHERE Descricao_Tipo_Distribuicao = 'Fracionada'"), "1");
}

// ---------------------------------------------------------------- each register from its menu item

TEST(TransportesRegistros, EachOpensFromTheRegistry_FocusesItsDescription_Saves)
{
    // One row for each register. empresa tells whether its rows belong to a company and are
    // filtered by it; foco tells whether insert and edit are checked for focus on the description.
    // Where campoCodigo is set, the key is typed by the user and the focus is not checked.
    const struct {
        const char *classe, *menu, *titulo;
        const char *campoCodigo; // a key the user types, or nullptr
        const char *campoTexto, *texto, *tabela, *colunaTexto;
        bool empresa, foco;
    } casos[] = {
        {"TfrmPG_Tipo_Caminhao", "PG_Tipo_Caminhao", "Cadastro de Tipos de Caminhão", nullptr, "dbedtDescricao_Tipo_Caminhao", "Bitrem",
         "PG_Tipo_Caminhao", "Descricao_Tipo_Caminhao", false, true},
        {"TfrmPG_Tipo_Transporte", "PG_Tipo_Transporte", "Cadastro de Tipos de Transporte", "dbedtID_Tipo_Transporte",
         "dbedtDescricao_Tipo_Transporte", "Maritimo", "PG_Tipo_Transporte", "Descricao_Tipo_Transporte", false, false},
        {"TfrmPG_Tipo_Cobranca_Transporte", "PG_Tipo_Cobranca_Transporte", "Tipo de Cobrança de Transporte",
         "dbedtID_Tipo_Cobranca_Transporte", "dbedtDescr_Tipo_Cobranca_Transporte", "Por Viagem", "PG_Tipo_Cobranca_Transporte",
         "Descr_Tipo_Cobranca_Transporte", false, false},
        {"TfrmPG_Responsavel_Frete", "PG_Cadastro_Responsaveis_Frete", "Cadastro de Responsáveis pelo Frete", nullptr,
         "dbedtDescricao_Responsavel_Frete", "Terceiros", "PG_Responsavel_Frete", "Descricao_Responsavel_Frete", false, true},
        {"TfrmPG_Horario_Entrega", "PG_Cadastro_Entrega", "Cadastro de Horários de Entrega", nullptr, "dbedtDescricao_Horario_Entrega",
         "Noite", "PG_Horario_Entrega", "Descricao_Horario_Entrega", true, true},
        {"TfrmPG_Tipo_Descarga", "PG_Cadastro_Tipos_Descarga", "Cadastro de Tipos de Descarga", nullptr, "dbedtDescricao_Tipo_Descarga",
         "Manual", "PG_Tipo_Descarga", "Descricao_Tipo_Descarga", true, true},
        {"TfrmPG_Tipo_Distribuicao", "PG_Cadastro_Tipos_Distribuicao", "Cadastro de Tipos de Distribuição", nullptr,
         "dbedtDescricao_Tipo_Distribuicao", "Direta", "PG_Tipo_Distribuicao", "Descricao_Tipo_Distribuicao", false, true},
        {"TfrmPG_Tipo_Operacao_Transporte", "PG_Tipo_Operacao_Transporte", "Tipo de Operação de Transporte", nullptr,
         "dbedtDescr_Tipo_Operacao_Transporte", "Coleta", "PG_Tipo_Operacao_Transporte", "Descr_Tipo_Operacao_Transporte", false, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        // Each case gets a fresh server, so grants and rows do not carry over. The seeded rows
        // belong to company 2 and must stay hidden from company 1.
        ClientSession session(QStringLiteral("INSERT INTO PG_Horario_Entrega (ID_Horario_Entrega, ID_Empresa, Descricao_Horario_Entrega) "
                                             "VALUES (1, 2, 'Da Filial');"
                                             "INSERT INTO PG_Tipo_Descarga (ID_Tipo_Descarga, ID_Empresa, Descricao_Tipo_Descarga) "
                                             "VALUES (1, 2, 'Da Filial');"),
                              1, 1);
        // Grants the one menu item of the case, so the save below proves that this very name opens
        // the register's rights.
        session.server.grant({QString::fromLatin1(c.menu)});
        Modals modals;
        modals.expect(c.classe, [&](QWidget &w) {
            // A cast to a reference throws when the window is not a TfrmPadraoCadastro, so a
            // register built on another base fails here at once.
            auto &janela = dynamic_cast<TfrmPadraoCadastro &>(w);
            EXPECT_EQ(janela.windowTitle(), QString::fromUtf8(c.titulo));
            // Compared in both directions: a register shared by the companies must not have the
            // company condition in its statement either.
            EXPECT_EQ(janela.Sentenca_SQL_Atual.contains("ID_Empresa = 1"), c.empresa);
            if (c.empresa) {
                EXPECT_EQ(janela.DBGPadrao->model()->rowCount(), 0) << "another company's rows are not listed";
            }
            click(&w, "btnIncluir");
            if (c.foco) {
                EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(&w, c.campoTexto)) << "insert puts the focus on the description";
            }
            if (c.campoCodigo)
                typeText(&w, c.campoCodigo, "11");
            typeText(&w, c.campoTexto, QString::fromUtf8(c.texto));
            pressKeys(&w, QKeySequence("Ctrl+S"));
            EXPECT_TRUE(janela.Atualizacao_OK);
            // Runs after the save, so the edit is opened on the record just inserted, and the
            // cancel leaves it as it was saved.
            if (c.foco) {
                click(&w, "btnAlterar");
                EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(&w, c.campoTexto)) << "edit puts the focus on the description";
                click(&w, "btnCancelar");
            }
            janela.reject();
        });
        vx::WindowRegistry::instance().open(QString::fromLatin1(c.classe), &session.main());
        // Begins with a blank because it is appended to different SELECT lists below.
        const QString onde = QStringLiteral(" FROM %1 WHERE %2 = '%3'").arg(c.tabela, c.colunaTexto, QString::fromUtf8(c.texto));
        EXPECT_EQ(session.server.value("SELECT COUNT(*)" + onde), "1");
        // The company is not typed by the script, so the 1 found here was filled in by the
        // register.
        if (c.empresa) {
            EXPECT_EQ(session.server.value("SELECT ID_Empresa" + onde), "1");
        }
        if (c.campoCodigo) {
            // Dropping the five letters "dbedt" from the control's name leaves the column:
            // "dbedtID_Tipo_Transporte" becomes "ID_Tipo_Transporte".
            EXPECT_EQ(session.server.value(QStringLiteral("SELECT %1%2").arg(QString::fromLatin1(c.campoCodigo).mid(5), onde)), "11");
        }
    }
}

TEST(TransportesRegistros, TruckTypeCapacityShownWithThreeDecimals_WithoutTheMenuItemTheServerRefusesTheSave)
{
    // The session grants no menu item, which is what the refusal below depends on.
    ClientSession session(QStringLiteral("INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao, Capacidade_Total_de_Carga) "
                                         "VALUES (1, 'Carreta', 27000.5);"));
    Messages messages;
    Modals modals;
    modals.expect<TfrmPG_Tipo_Caminhao>("TfrmPG_Tipo_Caminhao", [&](TfrmPG_Tipo_Caminhao &w) {
        // The value 27000.5 is filled up to three decimals and shown with a decimal comma.
        EXPECT_EQ(w.cdsPG_Tipo_Caminhao.fieldByName("Capacidade_Total_de_Carga")->displayText(), "27000,500");
        click(&w, "btnIncluir");
        typeText(&w, "dbedtDescricao_Tipo_Caminhao", "Toco");
        // The window opens and starts an insert without the right; the refusal comes with the
        // save.
        messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_FALSE(w.Atualizacao_OK);
        w.reject();
    });
    vx::WindowRegistry::instance().open("TfrmPG_Tipo_Caminhao", &session.main());
    // Just the seeded 'Carreta' is there, so the refused 'Toco' did not reach the table.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM PG_Tipo_Caminhao"), "1");
}
