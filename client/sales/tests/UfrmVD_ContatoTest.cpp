// The sales contacts window: the working list by the user's representatives, the checks of
// the save and the statuses that lock a contact, the status buttons with their exact commands,
// returning a due call-back as a new contact, and the customer and representative choices.

#include "client/sales/UfrmProcura_VD_Contato.h"
#include "client/sales/UfrmVD_Contato.h"
#include "client/sales/UfrmVD_Contato_Busca_Terceiro.h"
#include "client/sales/UfrmVD_Cotacao_Sem_Lucratividade.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Each contact stands for one case. 12 is open with a typed customer, and 13 is a call-back for
// registered customer 40. 14 is in status 2 with an open and a cancelled quotation, while 15 has
// only a cancelled one and so stays off the working list. 16 is closed but keeps a date, 17 and 18
// belong to other representatives, and 19 is in company 2. A new row here changes the lists and
// the row count that the tests expect.
const QString kContatoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais) VALUES (1, 55);
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES
  (7, 1, 'Sul Repr.'), (12, 1, 'Norte Repr.'), (15, 1, 'Leste Repr.');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (40, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES (45, 1, 'BOBINA 1,50 X 1250');
INSERT INTO VD_Status_Contato (ID_Status_Contato, Descricao_Status_Contato) VALUES
  (1, 'Aberto'), (2, 'Cotação Realizada'), (3, 'Retorno Agendado'), (4, 'Encerrado');
INSERT INTO VD_Status_Cotacao (ID_Status_Cotacao_Venda, Descr_Status_Cotacao_Venda) VALUES (1, 'Aberta'), (2, 'Cancelada');
INSERT INTO VD_Contato (ID_Contato, ID_Empresa, ID_Representante, ID_Terceiro, Razao_Social_do_Cliente, Municipio_do_Cliente,
  Estado_do_Cliente, Telefone_do_Cliente, Contato_no_Cliente, Descricao_Geral_do_Contato, Data_Inclusao, ID_Resp_Inclusao,
  ID_Status_Contato, Data_Para_Futuro_Retorno) VALUES
  (12, 1, 7, NULL, 'Serralheria Horizonte', 'Diadema', 'SP', '1140561122', 'Márcio', 'Tabela de preços', '2024-05-02 09:00:00', 1, 1, NULL),
  (13, 1, 7, 40, NULL, NULL, NULL, NULL, 'Rogério', 'Retornar depois', '2024-05-01 10:00:00', 1, 3, '2024-05-09 00:00:00'),
  (14, 1, 7, NULL, 'Metalúrgica Gama', 'Mauá', 'SP', '1145449900', 'Sérgio', 'Cotou bobina', '2024-04-20 16:00:00', 1, 2, NULL),
  (15, 1, 7, NULL, 'Perdida', 'Mauá', 'SP', '1145449911', 'Ana', 'Cotação cancelada', '2024-04-21 16:00:00', 1, 2, NULL),
  (16, 1, 7, NULL, 'Encerrada', 'Mauá', 'SP', '1145449922', 'Bia', 'Sem demanda', '2024-04-22 16:00:00', 1, 4, '2024-04-30 00:00:00'),
  (17, 1, 12, NULL, 'Cliente do Norte', 'Belém', 'PA', '9132001100', 'Caio', 'Visita', '2024-05-03 11:00:00', 1, 3, '2024-05-08 00:00:00'),
  (18, 1, 15, NULL, 'Cliente do Leste', 'Vitória', 'ES', '2733001100', 'Davi', 'Visita', '2024-05-03 12:00:00', 1, 1, NULL),
  (19, 2, 7, NULL, 'Outra Empresa', 'Curitiba', 'PR', '4133001100', 'Eva', 'Visita', '2024-05-03 12:00:00', 1, 1, NULL);
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Contato, ID_Produto, Descricao_Material_Cotacao, ID_Representante,
  ID_Status_Cotacao_Venda, Quantidade_Cotacao_Item_CT, Valor_Unitario_Item_CT) VALUES
  (501, 1, 14, 45, 'Bobina', 7, 1, 12.5, 6.456), (502, 1, 14, NULL, 'Chapa fina', 7, 2, 3, 7.1),
  (503, 1, 15, NULL, 'Chapa grossa', 7, 2, 1, 5);
)");

// Holds the session, the fixture data and the helpers that the tests share. A test normally sets
// the user's rights, opens the window with abrirComo, moves with irPara and then clicks. It checks
// both the screen and the rows in the database, because a right screen does not prove a right
// save.
class Contato : public RegistroTeste {
protected:
    Contato() : RegistroTeste(kContatoFixture) { session.server.grant({"VD_Contato"}); }
    // The searches some tests stand in for are registered again for the next tests.
    ~Contato() override
    {
        vx::registerWindow<TfrmVD_Contato_Busca_Terceiro>(QStringLiteral("TfrmVD_Contato_Busca_Terceiro"));
        vx::registerWindow<TfrmProcura_VD_Contato>(QStringLiteral("TfrmProcura_VD_Contato"));
        vx::registerWindow<TfrmVD_Cotacao_Sem_Lucratividade>(QStringLiteral("TfrmVD_Cotacao_Sem_Lucratividade"));
    }

    // Deletes the rows first, so false really takes the behaviour away and repeated calls in a
    // loop do not pile up. The tests call it before they open the window.
    void comportamento12(bool conceder)
    {
        session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento"));
        if (conceder)
            session.server.exec(Comportamentos_Usuario({12}));
    }

    // The representative and the linked ones are set on the main window before the contacts window
    // is built, and the contact number before it is shown, so the opening already works with them.
    // With contato 0 the property is not set and the window opens on the working list; with 16 it
    // opens on that contact alone.
    std::unique_ptr<TfrmVD_Contato> abrirComo(int representante, const char *vinculados = "", int contato = 0)
    {
        session.main().ID_Representante_Atual = representante;
        session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QString::fromLatin1(vinculados);
        auto w = std::make_unique<TfrmVD_Contato>(&session.main());
        if (contato)
            w->setProperty("ID_Contato_Atual", contato);
        showWindow(w.get());
        return w;
    }

    // Gives the field at the dataset's current row, so a test goes to the right contact before it
    // reads a value.
    vx::Field *campo(TfrmVD_Contato &w, const char *nome) { return w.cdsVD_Contato.fieldByName(QString::fromLatin1(nome)); }

    // The assertion inside a helper ends only the helper, not the test that called it. A contact
    // missing from the list is therefore reported with its number, and the test goes on from
    // whatever row is current.
    void irPara(TfrmVD_Contato &w, int contato)
    {
        ASSERT_TRUE(w.cdsVD_Contato.locate(QStringLiteral("ID_Contato"), vx::Value(contato))) << contato;
    }

    // Returns the status commands in the order they were recorded, with their full text, so a test
    // can compare tags and values exactly. Other commands are left out by the prefix. Records pile
    // up within a test, so one that checks several clicks calls clearRecords before each.
    QStringList comandosStatus()
    {
        QStringList comandos;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1String("<update_vd_status_contato>")))
                comandos << c;
        return comandos;
    }

    // The dialogs a test expects are queued here before the click that opens them, each with a
    // function that plays the user: it checks the properties received, sets the results and
    // accepts or rejects.
    Modals modals;
};

// One user and the working list that user must see. representante 0 means the user has no
// representative of their own, so that the linked ones or behaviour 12 decide.
struct CasoListaContato {
    int representante;
    const char *vinculados;
    bool comportamento12;
    // The expected numbers in list order, so a wrong sort fails as well as a wrong row.
    QStringList contatos;
};

} // namespace

// Pins both which contacts enter the list and their order: status first, then call-back date. For
// the linked pair 7 and 12 that gives 12 (status 1), 14 (status 2), then 17 before 13, since both
// are in status 3 and 8 May comes before 9 May.
TEST_F(Contato, Lista_AbertosAgendadosECotadosComCotacaoAberta_PorRepresentante_OrdemStatusEData)
{
    // The user's own representative wins over behaviour 12: the first two cases give the same
    // list. Without one, the linked numbers limit the list, and behaviour 12 with none linked
    // shows every representative of company 1. With neither, or with a linked text that is not a
    // list of numbers, the list is empty.
    const CasoListaContato casos[] = {
        {7, "", false, {"12", "14", "13"}},
        {7, "", true, {"12", "14", "13"}},
        {0, "7, 12", false, {"12", "14", "17", "13"}},
        {0, "", true, {"12", "18", "14", "17", "13"}},
        {0, "", false, {}},
        {0, "x; DROP", false, {}},
    };
    for (const CasoListaContato &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.representante).arg(QString::fromLatin1(c.vinculados)).arg(c.comportamento12).toStdString());
        comportamento12(c.comportamento12);
        auto w = abrirComo(c.representante, c.vinculados);
        EXPECT_EQ(coluna(w->cdsVD_Contato, "ID_Contato"), c.contatos);
        EXPECT_FALSE(w->btnProcurar_Representante->isEnabled()) << "disabled until an insert or an edit";
        click(w.get(), "btnIncluir");
        // A user with an own representative can't choose another, not even with behaviour 12. The
        // second half only asks whether the linked text is non-empty, so the last case expects the
        // button enabled although its list is empty.
        EXPECT_EQ(w->btnProcurar_Representante->isEnabled(), c.representante == 0 && (c.comportamento12 || *c.vinculados != 0));
        EXPECT_EQ(campo(*w, "ID_Representante")->asInteger(), c.representante);
        // Leaves the insert before the window is destroyed at the end of the turn, so that no case
        // ends with a half-made contact.
        click(w.get(), "btnCancelar");
    }
}

// Contact 14 has a typed customer and 13 a registered one, so the two show opposite sides of each
// rule. edtCliente is only for the registered name: it is empty on 14 even though that contact has
// a typed company name.
TEST_F(Contato, Exibicao_ClienteStatusRepresentanteAutor_CotacoesComDescricaoDoProduto_RetornarSoAgendado)
{
    auto w = abrirComo(7);
    irPara(*w, 14);
    EXPECT_EQ(w->edtStatus->text(), "Cotação Realizada");
    EXPECT_EQ(w->edtRepresentante->text(), "Sul Repr.");
    EXPECT_EQ(w->edtCliente->text(), "");
    // Quotation 501 has product 45, so the product's description replaces its own text 'Bobina'.
    // 502 has no product and keeps 'Chapa fina'. The cancelled quotation is shown too: the status
    // matters for listing the contact, not for listing its quotations.
    EXPECT_EQ(coluna(w->cdsVD_Analise_Cotacao, "Descricao_Material_Cotacao"), QStringList({"BOBINA 1,50 X 1250", "Chapa fina"}));
    EXPECT_EQ(coluna(w->cdsVD_Analise_Cotacao, "Descr_Status_Cotacao_Venda"), QStringList({"Aberta", "Cancelada"}));
    // The stored 12.5 is shown with three decimals and a decimal comma.
    EXPECT_EQ(w->cdsVD_Analise_Cotacao.fieldByName(QStringLiteral("Quantidade_Cotacao_Item_CT"))->displayText(), "12,500");
    EXPECT_FALSE(w->btnRetornar_Contato->isVisible());
    irPara(*w, 13);
    EXPECT_EQ(w->edtCliente->text(), "Forjaria Alfa Ltda");
    EXPECT_TRUE(w->btnRetornar_Contato->isVisible());
    EXPECT_TRUE(w->cdsVD_Analise_Cotacao.isEmpty());

    // A closed contact keeps its call-back date but is not returned again.
    auto encerrado = abrirComo(7, "", 16);
    // Opening by number passes over the status rule of the working list, which would leave out the
    // closed contact 16.
    EXPECT_EQ(coluna(encerrado->cdsVD_Contato, "ID_Contato"), QStringList({"16"}));
    EXPECT_EQ(encerrado->edtStatus->text(), "Encerrado");
    EXPECT_FALSE(encerrado->btnRetornar_Contato->isVisible());
}

// Behaviour 12 without an own representative makes a new contact start with none, which is the
// only way to reach the second refusal. The checks run in order: customer first, then
// representative.
TEST_F(Contato, Salvar_ExigeClienteETelefoneSemCadastroERepresentante_NovoNoFimDaLista)
{
    comportamento12(true);
    auto w = abrirComo(0);
    click(w.get(), "btnIncluir");
    EXPECT_EQ(QApplication::focusWidget(), w->dbedtRazao_Social_do_Cliente);
    typeText(w.get(), "dbedtRazao_Social_do_Cliente", "Prospect Novo");
    // A typed name alone is not enough for an unregistered customer. The same message covers the
    // missing telephone, and once that is typed the save gets as far as the representative.
    messages.expect(Information, "Favor Informar as Informações do Terceiro/Cliente!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    typeText(w.get(), "dbedtTelefone_do_Cliente", "1133334444");
    messages.expect(Information, "Favor Informar o Representante!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // A refused save leaves the window in edit mode, so what was typed is kept and can be
    // completed.
    EXPECT_TRUE(w->Editando());

    // Stands in for the representative search under its registered name. The contacts window sees
    // just the properties and the dialog result, so the real search and its data are not needed.
    JanelaSubstituta representantes(QStringLiteral("TfrmProcura_Representante"));
    modals.expect("TfrmProcura_Representante", [](QWidget &j) {
        j.setProperty("Representante_Selecionado", 7);
        j.setProperty("Descricao_Representante_Selecionado", QStringLiteral("Sul Repr."));
        accept(j);
    });
    click(w->btnProcurar_Representante);
    modals.verify();
    EXPECT_EQ(w->edtRepresentante->text(), "Sul Repr.");
    typeText(w.get(), "dbedtEstado_do_Cliente", "sp");
    // The shortcut is pressed with the cursor still in the state box, so the save must first take
    // over the text being typed. The "sp" typed here is stored as "SP".
    pressKeys(w->dbedtEstado_do_Cliente, QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_FALSE(w->Editando());
    const QString novo = servidor("SELECT MAX(ID_Contato) FROM VD_Contato");
    // After the save the list is no longer the working list. Contacts 17 and 18 of the other
    // representatives are gone, 13 stands before 14, and the new contact is last and current,
    // whereas the status order would put it right after 12.
    EXPECT_EQ(coluna(w->cdsVD_Contato, "ID_Contato"), QStringList({"12", "13", "14", novo}));
    EXPECT_EQ(campo(*w, "ID_Contato")->asString(), novo);
    // Joins the columns into one text so a single comparison covers the row. COALESCE is needed
    // because joining a NULL date with || would make the whole result NULL.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || ID_Representante || '|' || ID_Status_Contato || '|' || ID_Resp_Inclusao || '|' || "
                       "Estado_do_Cliente || '|' || COALESCE(Data_Para_Futuro_Retorno, '-') FROM VD_Contato WHERE ID_Contato = "
                       + novo),
              "1|7|1|1|SP|-");
}

// Checks the same rules twice: first through the buttons and keys of the window, then with
// requests sent directly to the server, which must refuse them without the window's help.
TEST_F(Contato, AlterarSoEmAberto_ExcluirNunca_OServidorMantemAsRegras)
{
    auto w = abrirComo(7);
    irPara(*w, 13);
    messages.expect(Information, "Status que Impede Alteração!!!");
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    messages.expect(Information, "Não é possível Excluir um Contato!!!");
    click(w.get(), "btnExcluir");
    messages.verify();
    messages.expect(Information, "Não é possível Excluir um Contato!!!");
    // The grid's delete shortcut must end in the same refusal as the button.
    pressKeys(w->DBGPadrao, QKeySequence(QStringLiteral("Ctrl+D")));
    messages.verify();

    // An open contact with a registered customer: the typed customer boxes stay closed.
    session.server.exec(QStringLiteral("UPDATE VD_Contato SET ID_Terceiro = 40 WHERE ID_Contato = 12"));
    // The row was changed behind the window, so a new window has to read it. The reset destroys
    // the old one before the next is built.
    w.reset();
    w = abrirComo(7);
    irPara(*w, 12);
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->Editando());
    EXPECT_FALSE(w->dbedtRazao_Social_do_Cliente->isEnabled());
    // The person's box is closed here as well. That differs from choosing a customer during an
    // edit, where it stays open for a new name. The cursor therefore goes to the description.
    EXPECT_FALSE(w->dbedtContato_no_Cliente->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->dbmDescricao_Geral_do_Contato);
    replaceText(w.get(), "dbmDescricao_Geral_do_Contato", "Pediu nova tabela");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT Descricao_Geral_do_Contato FROM VD_Contato WHERE ID_Contato = 12"), "Pediu nova tabela");

    // Whoever writes the table: never a delete, a change only in status 1 and never of the status or the date.
    struct Caso {
        vx::DeltaAction acao;
        // 0 means there is no existing row, so the request carries no key; only the insert uses
        // it.
        int contato;
        // An empty name means that no column is sent, as in the delete.
        const char *coluna;
        vx::Value valor;
        const char *recusa;
    } casos[] = {
        {vx::DeltaAction::Delete, 12, "", vx::Value(), "Não é possível Excluir um Contato!!!"},
        {vx::DeltaAction::Update, 13, "Contato_no_Cliente", vx::Value(QStringLiteral("X")), "Status que Impede Alteração!!!"},
        {vx::DeltaAction::Update, 12, "ID_Status_Contato", vx::Value(4),
         "O Status e a Data para Retorno do Contato mudam somente pelos seus botões."},
        {vx::DeltaAction::Update, 12, "Data_Para_Futuro_Retorno", vx::Value(QStringLiteral("2030-01-01 00:00:00")),
         "O Status e a Data para Retorno do Contato mudam somente pelos seus botões."},
        {vx::DeltaAction::Insert, 0, "ID_Status_Contato", vx::Value(3), "Um novo Contato começa em aberto, sem Data para Retorno."},
    };
    // Each request holds one change and breaks one rule. For example, the second changes a
    // harmless column, so only the contact's status 3 can be the reason for the refusal.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.recusa);
        vx::NamedValues original;
        if (c.contato)
            original = {{QStringLiteral("ID_Contato"), vx::Value(c.contato)}};
        vx::NamedValues valores;
        if (*c.coluna)
            valores = {{QString::fromLatin1(c.coluna), c.valor}};
        // A new contact is the session's company's, as the window makes it.
        if (c.acao == vx::DeltaAction::Insert)
            valores.push_back({QStringLiteral("ID_Empresa"), vx::Value(1)});
        vx::ApplyRequest r{QStringLiteral("SVD"), QStringLiteral("dsp_VD_Contato"), 0, {{c.acao, original, valores}}};
        const vx::ApplyResult resposta = session.server.connection().apply(r);
        // Stops the test if there is no error, since the next line reads the first element.
        ASSERT_EQ(resposta.errors.size(), 1u);
        EXPECT_EQ(resposta.errors[0].message, QString::fromUtf8(c.recusa));
    }
    // Still the eight contacts of the fixture, so the refused delete removed nothing and the
    // refused insert added nothing.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Contato"), "8");
    EXPECT_EQ(servidor("SELECT ID_Status_Contato FROM VD_Contato WHERE ID_Contato = 12"), "1");
}

// Runs the scheduling button through bad dates, good dates, a "no" and a status that does not
// allow it. The exact command text is compared because the server reads the date from it.
TEST_F(Contato, AgendarRetorno_DataInvalidaOuPassada_ComandoExatoComHoraSoForaDaMeiaNoite)
{
    // The day is fixed so the limits hold whenever the test runs. At 09:00 on 10 May a typed
    // "10/05/2024" means midnight of that day, already past and refused, while 11 May is accepted.
    FixedClock relogio(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
    auto w = abrirComo(7);

    // A new, unsaved contact: nothing.
    click(w.get(), "btnIncluir");
    click(w->btnRetorno_Futuro);
    click(w.get(), "btnCancelar");

    struct Caso {
        // What the user types in the date prompt. 31/02/2024 has the right shape but is no real
        // day, and the blank mask stands for a prompt confirmed without a date.
        const char *digitado;
        const char *comando; // nullptr: "Data Inválida!!!"
    } casos[] = {
        {"10/05/2024", nullptr},
        {"31/02/2024", nullptr},
        {"  /  /    ", nullptr},
        {"amanhã", nullptr},
        {"11/05/2024", "<update_vd_status_contato><id_contato>12</id_contato><id_status_contato>3</id_status_contato>"
                       "<data_para_futuro_retorno>11/05/2024</data_para_futuro_retorno></update_vd_status_contato>"},
        {"11/05/2024 14:30", "<update_vd_status_contato><id_contato>12</id_contato><id_status_contato>3</id_status_contato>"
                             "<data_para_futuro_retorno>11/05/2024 14:30:00</data_para_futuro_retorno></update_vd_status_contato>"},
    };
    // The turns build on each other. The fifth moves contact 12 from status 1 to 3, and the sixth
    // schedules it again from status 3, so a call-back may be moved to another time.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        // Without this, the command of the previous turn would still be counted in this one.
        session.server.clearRecords();
        irPara(*w, 12);
        messages.expect(Confirmation, "Deseja realmente agendar uma Data Futura para retornar este contato?", Answer::Yes)
            .expectInput("Informe a Data para Retornar", QString::fromUtf8(c.digitado));
        if (!c.comando)
            messages.expect(Information, "Data Inválida!!!");
        click(w->btnRetorno_Futuro);
        messages.verify();
        EXPECT_EQ(comandosStatus(), c.comando ? QStringList{QString::fromUtf8(c.comando)} : QStringList{});
    }
    // The second accepted date has replaced the first, so only the 14:30 one remains.
    EXPECT_EQ(servidor("SELECT ID_Status_Contato || '|' || Data_Para_Futuro_Retorno FROM VD_Contato WHERE ID_Contato = 12"),
              "3|2024-05-11 14:30:00");
    // With its new date, 12 now sorts last, after 14 and 13. Being on row 1 therefore shows that
    // the window does not go back to the scheduled contact.
    EXPECT_EQ(w->cdsVD_Contato.recNo(), 1) << "the list again, on its first row";

    // Answering "Não", or in status 2: nothing.
    session.server.clearRecords();
    irPara(*w, 12);
    messages.expect(Confirmation, "Deseja realmente agendar uma Data Futura para retornar este contato?", Answer::No);
    click(w->btnRetorno_Futuro);
    messages.verify();
    irPara(*w, 14);
    // No question is expected here: status 2 stops the button before it asks anything.
    click(w->btnRetorno_Futuro);
    EXPECT_TRUE(comandosStatus().isEmpty());
}

// The command carries no date tag, unlike the scheduling one, since closing needs only the contact
// and status 4.
TEST_F(Contato, NaoGerouCotacao_SoEmAberto_EncerraSemData)
{
    auto w = abrirComo(7);
    irPara(*w, 13);
    click(w->btnContato_sem_Cotacao);
    EXPECT_TRUE(comandosStatus().isEmpty()) << "status 3: nothing happens";
    irPara(*w, 12);
    messages.expect(Confirmation, "Deseja Encerrar este Contato?", Answer::Yes);
    click(w->btnContato_sem_Cotacao);
    messages.verify();
    EXPECT_EQ(comandosStatus(), QStringList({"<update_vd_status_contato><id_contato>12</id_contato><id_status_contato>4"
                                             "</id_status_contato></update_vd_status_contato>"}));
    EXPECT_EQ(coluna(w->cdsVD_Contato, "ID_Contato"), QStringList({"14", "13"})) << "closed, it leaves the list";
}

// Covers both kinds of customer. A registered one is carried over by number and a typed one by its
// five texts; in both cases the old contact is closed and a new one is left open for editing.
TEST_F(Contato, RetornarContato_EncerraEAbreNovoComMesmoClienteERepresentante_SalvoNoFim)
{
    auto w = abrirComo(0, "7,12");
    irPara(*w, 13);
    messages.expect(Confirmation, "Deseja retornar este contato?", Answer::Yes);
    click(w->btnRetornar_Contato);
    messages.verify();
    // The old contact is already closed at this point, while the new one is still unsaved. Closing
    // comes first and does not wait for the save.
    EXPECT_EQ(comandosStatus(), QStringList({"<update_vd_status_contato><id_contato>13</id_contato><id_status_contato>4"
                                             "</id_status_contato></update_vd_status_contato>"}));
    ASSERT_EQ(w->Ds_padrao.state(), vx::DataSetState::Insert);
    EXPECT_EQ(campo(*w, "ID_Terceiro")->asInteger(), 40);
    EXPECT_EQ(w->edtCliente->text(), "Forjaria Alfa Ltda");
    EXPECT_EQ(campo(*w, "ID_Representante")->asInteger(), 7);
    EXPECT_EQ(w->edtRepresentante->text(), "Sul Repr.");
    // Contact 13 had a person, 'Rogério', but with a registered customer the texts are not copied.
    EXPECT_TRUE(campo(*w, "Contato_no_Cliente")->isNull());
    // The user could normally choose among representatives 7 and 12, yet the returned contact must
    // keep its customer and representative, so both choices are closed.
    EXPECT_FALSE(w->btnProcurar_Representante->isEnabled());
    EXPECT_FALSE(w->gbDados_do_Cliente->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->dbmDescricao_Geral_do_Contato);
    typeText(w.get(), "dbmDescricao_Geral_do_Contato", "Fechou\tpedido");
    EXPECT_EQ(campo(*w, "Descricao_Geral_do_Contato")->asString(), "") << "written on leaving or saving";
    click(w.get(), "btnconfirmar");
    const QString novo = servidor("SELECT MAX(ID_Contato) FROM VD_Contato");
    // 13 is gone because it is closed, and 17 because after a save the list follows the saved
    // contact's representative, 7.
    EXPECT_EQ(coluna(w->cdsVD_Contato, "ID_Contato"), QStringList({"12", "14", novo}));
    EXPECT_EQ(campo(*w, "ID_Contato")->asString(), novo);
    // The tab typed in the description must reach the database as text and not merely move the
    // cursor.
    EXPECT_EQ(servidor("SELECT ID_Terceiro || '|' || ID_Representante || '|' || ID_Status_Contato || '|' || Descricao_Geral_do_Contato "
                       "FROM VD_Contato WHERE ID_Contato = " + novo),
              "40|7|1|Fechou\tpedido");
    EXPECT_EQ(servidor("SELECT ID_Status_Contato FROM VD_Contato WHERE ID_Contato = 13"), "4");

    // A contact typed by hand: the five texts are copied.
    session.server.exec(QStringLiteral("UPDATE VD_Contato SET ID_Status_Contato = 3, Data_Para_Futuro_Retorno = '2024-05-01 00:00:00' "
                                       "WHERE ID_Contato = 12"));
    w = abrirComo(7);
    irPara(*w, 12);
    messages.expect(Confirmation, "Deseja retornar este contato?", Answer::Yes);
    click(w->btnRetornar_Contato);
    messages.verify();
    QStringList textos;
    // These are the five typed texts of the customer; here all are copied because ID_Terceiro is
    // empty in the source contact.
    for (const char *c : {"Razao_Social_do_Cliente", "Municipio_do_Cliente", "Estado_do_Cliente", "Telefone_do_Cliente", "Contato_no_Cliente"})
        textos << campo(*w, c)->asString();
    EXPECT_EQ(textos, QStringList({"Serralheria Horizonte", "Diadema", "SP", "1140561122", "Márcio"}));
    EXPECT_TRUE(campo(*w, "ID_Terceiro")->isNull());
    click(w.get(), "btnCancelar");
}

// A customer belongs to a representative, so the two choices depend on each other: the customer
// search gets the contact's representative, and a new representative drops the customer.
TEST_F(Contato, Escolhas_RepresentanteLimpaCliente_ClienteEsvaziaEBloqueiaOsTextosMenosAPessoa)
{
    JanelaSubstituta busca(QStringLiteral("TfrmVD_Contato_Busca_Terceiro"));
    JanelaSubstituta representantes(QStringLiteral("TfrmProcura_Representante"));
    comportamento12(true);
    auto w = abrirComo(0);
    irPara(*w, 12);
    click(w.get(), "btnAlterar");
    modals.expect("TfrmVD_Contato_Busca_Terceiro", [](QWidget &j) {
        // The suggestion is the contact's representative, not the user's, who has none in this
        // test.
        EXPECT_EQ(j.property("ID_Representante_Sugerido").toInt(), 7);
        j.setProperty("ID_Terceiro_Selecionado", 40);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Forjaria Alfa Ltda"));
        accept(j);
    });
    click(w->btnProcura_Cliente);
    modals.verify();
    EXPECT_EQ(w->edtCliente->text(), "Forjaria Alfa Ltda");
    EXPECT_EQ(campo(*w, "ID_Terceiro")->asInteger(), 40);
    // A registered customer takes the place of the typed data, so the old texts, such as
    // 'Diadema', must not stay in the row beside it.
    for (const char *c : {"Razao_Social_do_Cliente", "Municipio_do_Cliente", "Estado_do_Cliente", "Telefone_do_Cliente", "Contato_no_Cliente"})
        EXPECT_TRUE(campo(*w, c)->isNull()) << c;
    for (QWidget *e : std::initializer_list<QWidget *>{w->dbedtRazao_Social_do_Cliente, w->dbedtMunicipio_do_Cliente,
                                                       w->dbedtEstado_do_Cliente, w->dbedtTelefone_do_Cliente})
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
    EXPECT_TRUE(w->dbedtContato_no_Cliente->isEnabled());

    modals.expect("TfrmProcura_Representante", [](QWidget &j) {
        j.setProperty("Representante_Selecionado", 12);
        j.setProperty("Descricao_Representante_Selecionado", QStringLiteral("Norte Repr."));
        accept(j);
    });
    click(w->btnProcurar_Representante);
    modals.verify();
    EXPECT_EQ(campo(*w, "ID_Representante")->asInteger(), 12);
    EXPECT_EQ(w->edtRepresentante->text(), "Norte Repr.");
    // Customer 40 was chosen under representative 7 and does not carry over to 12. With it gone,
    // the typed boxes open again.
    EXPECT_TRUE(campo(*w, "ID_Terceiro")->isNull());
    EXPECT_EQ(w->edtCliente->text(), "");
    EXPECT_TRUE(w->dbedtRazao_Social_do_Cliente->isEnabled());

    // Nothing chosen: the registered customer is cleared.
    campo(*w, "ID_Terceiro")->setAsInteger(40);
    modals.expect("TfrmVD_Contato_Busca_Terceiro", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Representante_Sugerido").toInt(), 12);
        // Closing this search without a choice removes the customer. In the contact search window
        // the same rejection leaves the customer as it was.
        reject(j);
    });
    click(w->btnProcura_Cliente);
    modals.verify();
    EXPECT_TRUE(campo(*w, "ID_Terceiro")->isNull());
    click(w.get(), "btnCancelar");
}

// The search returns a complete select that replaces the window's own until the next filter.
// Rejecting the search brings back the user's working list.
TEST_F(Contato, Filtro_SentencaDaProcura_SemElaALista_CotacoesAbremAJanelaDoContato)
{
    JanelaSubstituta procura(QStringLiteral("TfrmProcura_VD_Contato"));
    JanelaSubstituta cotacao(QStringLiteral("TfrmVD_Cotacao_Sem_Lucratividade"));
    auto w = abrirComo(7);
    modals.expect("TfrmProcura_VD_Contato", [](QWidget &j) {
        j.setProperty("Sentenca_SQL", QStringLiteral("Select * From VD_Contato Where ID_Contato In (16, 18) Order By ID_Contato"));
        accept(j);
    });
    click(w.get(), "btnFiltrar");
    modals.verify();
    // The user has representative 7, yet the closed 16 and the contact 18 of representative 15
    // appear: the window runs the sentence as given and adds no rule of its own.
    EXPECT_EQ(coluna(w->cdsVD_Contato, "ID_Contato"), QStringList({"16", "18"}));
    modals.expect("TfrmProcura_VD_Contato", [](QWidget &j) { reject(j); });
    click(w.get(), "btnFiltrar");
    modals.verify();
    EXPECT_EQ(coluna(w->cdsVD_Contato, "ID_Contato"), QStringList({"12", "14", "13"}));

    irPara(*w, 14);
    // Rows count from 0, so this is the second quotation, 502. Opening the first would not show
    // that the selected row is passed on.
    selectRow(w->dbgCotacoes, 1);
    modals.expect("TfrmVD_Cotacao_Sem_Lucratividade", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Contato").toInt(), 14);
        EXPECT_EQ(j.property("ID_Cotacao_Atual").toInt(), 502);
    });
    doubleClickCurrent(w->dbgCotacoes);
    modals.verify();
    EXPECT_EQ(campo(*w, "ID_Contato")->asInteger(), 14) << "the list again, on the same contact";
    irPara(*w, 13);
    // Contact 13 has no quotations, so there is no cell to click and an invalid index is used. No
    // dialog is queued.
    doubleClick(w->dbgCotacoes, QModelIndex()); // status 3: nothing opens
}
