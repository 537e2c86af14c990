// The batch due-date change: the refusals before anything is sent (reason length, a single
// title, a date before an emission), the report mailed first to the users of behaviour 99 (its
// table parsed), one alteration per selected title with the declaration and its elements in
// order, a title the server refuses named at the end, a failed mail changing nothing, and the
// filter by the third party's branches and by the user's species.

#include "client/finance/UfrmFI_Alteracao_de_Vencimento_em_Lote.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1 and its branch 2 (group 1); the wallet account 1/2 (group 1) and a bank 1/8. Users 5
// and 6 hold behaviour 99 with outside addresses. Forjaria (7) and its branch (8) share the CNPJ
// root 11222333; Beta (9) is another company. Open titles: 10 00000123/01 of 7 (emitted
// 01/03/2024, due 10/03/2024, series empty), 11 00000124/01 of 8 billed to 9 (emitted 05/03/2024),
// 12 00000125/01 of 9 emitted 20/03/2024, 13 of 7 at the bank, 14 a payable of 7 and 15
// 00000126/01 of 7 in branch 2; 16 00000127/01 of 7 lies in an open movement.
const char *const kLote = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, Endereco_EMail_Externo) VALUES
  (1, 'Usuário de Teste', 'teste', 'S', ''), (5, 'Gerente', 'gerente', 'S', 'gerente@vandrelux.com.br'),
  (6, 'Diretor', 'diretor', 'S', 'diretor@vandrelux.com.br');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 5, 99, 'S'), (1, 6, 99, 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo');
INSERT INTO PG_Empresa (ID_Empresa, ID_Empresa_Grupo, Nome_Fantasia_Empresa) VALUES (1, 1, 'Matriz'), (2, 1, 'Filial');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, Tipo_de_Pessoa, CNPJ_CPF) VALUES
  (7, 1, 'Forjaria Alfa Ltda', 'Forjaria', 'J', '11222333000181'), (8, 1, 'Forjaria Alfa Filial', 'Forjaria BH', 'J', '11222333000262'),
  (9, 1, 'Beta & Filhos', 'Beta', 'J', '44555666000199');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas a Receber'), (5, 'Títulos a Pagar');
INSERT INTO FI_Status_Titulo (ID_Status_Titulo, Descr_Status_Titulo) VALUES (1, 'Ativo');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (1, 'Carteira'), (2, 'Bancos');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 2, 'Carteira', 1), (1, 8, 'Banco', 2), (2, 2, 'Carteira', 1);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
  Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo,
  Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta, Observacao_Titulo, Nao_Transferir_para_Banco) VALUES
  (10, 1, 1, 7, 7, '00000123', '01', '', 123, '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 1234.5, 1000, 5, 5, 0, 0, 0, '', 1, 2, ' Pedido 9 ', 'N'),
  (11, 1, 1, 8, 9, '00000124', '01', '1', 124, '2024-03-05 00:00:00', '2024-03-10 00:00:00', 1, 200, 200, 0, 0, 0, 0, 0, '', 1, 2, '', 'N'),
  (12, 1, 1, 9, 9, '00000125', '01', '1', 125, '2024-03-20 00:00:00', '2024-04-10 00:00:00', 1, 300, 300, 0, 0, 0, 0, 0, '', 1, 2, '', 'N'),
  (13, 1, 1, 7, 7, '00000130', '01', '1', 130, '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 50, 50, 0, 0, 0, 0, 0, 'B1', 1, 8, '', 'N'),
  (14, 1, 5, 7, NULL, '00000131', '01', '1', 131, '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 60, 60, 0, 0, 0, 0, 0, '', 1, 2, '', 'N'),
  (15, 2, 1, 7, 7, '00000126', '01', '1', 126, '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 70, 70, 0, 0, 0, 0, 0, '', 2, 2, '', 'N'),
  (16, 1, 1, 7, 7, '00000127', '01', '1', 127, '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 80, 80, 0, 0, 0, 0, 0, '', 1, 2, '', 'N');
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento) VALUES (70, 1, 4, 1);
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta) VALUES (70, 1, 4, 1, 2);
INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago) VALUES (70, 1, 16, 80);
)";

// The prompt of the reason box. The test for a missing new date expects a message without it, so
// the form looks at the date before it asks for the reason.
const QString kPrompt = QStringLiteral("Informe o motivo :");

// Builds a session on the data above, opens the form and offers the steps the tests share:
// choosing a third party, filtering and selecting rows, reading the listed numbers, and reading a
// due date back from the server.
class Lote : public RegistroTeste {
protected:
    // The behaviours are a constructor argument because they must be granted before the form
    // exists. A test that needs others derives a class, as Lote_92 does.
    explicit Lote(const QList<int> &comportamentos = {27}) : RegistroTeste(QString::fromUtf8(kLote))
    {
        // Rights and companies are set before the form is constructed, so whatever it reads while
        // opening already finds them. Company 2 must be allowed for title 00000126/01, which
        // belongs to that branch, to be listed.
        session.server.grant({QStringLiteral("FI_Alteracao_de_Vencimento_em_Lote")}, comportamentos);
        session.server.allowCompanies({2});
        w = std::make_unique<TfrmFI_Alteracao_de_Vencimento_em_Lote>(&session.main());
        showWindow(w.get());
    }

    void escolherTerceiro(QToolButton *botao, int id, const char *razao, const char *cnpj)
    {
        // Declared before the click and alive until the method ends, so the class name resolves to
        // the substitute while the button's handler runs.
        JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
        Modals modals;
        // The lambda captures the parameters by reference. That holds because it runs during the
        // click below, before this method returns.
        modals.expect(QStringLiteral("TfrmProcura_Terceiro_Grid"), [&](QWidget &j) {
            j.setProperty("ID_Terceiro_Selecionado", id);
            j.setProperty("Razao_Social_Terceiro_Selecionado", QString::fromUtf8(razao));
            j.setProperty("CNPJ_CPF_Selecionado", QString::fromLatin1(cnpj));
        });
        click(botao);
        // Fails the test if the button did not open the search window, which would otherwise show
        // up later as a wrong list.
        modals.verify();
    }

    // Filters by due dates in March 2024 and selects the rows of these titles.
    void filtrarESelecionar(const QStringList &titulos)
    {
        // The period reaches 30 April because title 00000125/01 falls due on 10/04/2024; the other
        // titles of the wallet fall due on 10/03/2024.
        w->edtData_Vencimento_Inicial->setDate(QDate(2024, 3, 1));
        w->edtData_Vencimento_Final->setDate(QDate(2024, 4, 30));
        click(w->btnFiltrar);
        // Rows are kept as bookmarks, so the selection does not depend on where the loop leaves
        // the dataset, which is past its last row.
        std::vector<vx::Bookmark> marcas;
        for (w->cdsFI_Titulo.first(); !w->cdsFI_Titulo.eof(); w->cdsFI_Titulo.next())
            if (titulos.contains(w->cdsFI_Titulo.fieldByName(QStringLiteral("Numero_Titulo"))->asString()))
                marcas.push_back(w->cdsFI_Titulo.bookmark());
        // Catches a title the filter left out, or a number found in two rows, before the grid gets
        // a wrong selection. An ASSERT leaves this helper and not the calling test, which then
        // goes on without the new selection.
        ASSERT_EQ(marcas.size(), std::size_t(titulos.size()));
        w->dbgAlteracao_Titulos_em_Lotes->setSelectedBookmarks(marcas);
    }

    // The numbers the form lists now, read from its dataset. They are sorted so that the tests
    // compare which titles are listed and not in what order; expected lists must therefore be
    // written in ascending order.
    QStringList numeros()
    {
        QStringList n;
        for (w->cdsFI_Titulo.first(); !w->cdsFI_Titulo.eof(); w->cdsFI_Titulo.next())
            n << w->cdsFI_Titulo.fieldByName(QStringLiteral("Numero_Titulo"))->asString();
        n.sort();
        return n;
    }

    // Reads the due date from the server's table and not from the form's dataset, so it proves
    // what was stored. The first ten characters drop the hour: '2024-03-10 00:00:00' gives
    // "2024-03-10".
    QString vencimento(int titulo)
    {
        return session.server.value(QStringLiteral("Select substr(Data_Vencimento, 1, 10) From FI_Titulo Where ID_Titulo = %1").arg(titulo));
    }

    // Text of a direct child of the command's root element, with the XML escapes undone. A missing
    // element, or a command that does not parse, gives an empty text just as an empty element
    // does, so compare it with a text that is not empty.
    static QString elemento(const QString &comando, const char *nome)
    {
        QDomDocument d;
        d.setContent(comando);
        return d.documentElement().firstChildElement(QString::fromLatin1(nome)).text();
    }

    // As a member of the derived class it is destroyed before those of the base, so the form goes
    // before the session whose main window it was built on.
    std::unique_ptr<TfrmFI_Alteracao_de_Vencimento_em_Lote> w;
};

// The same data and form with behaviour 92 beside 27. With it the species of the receivables
// disappears from the form.
class Lote_92 : public Lote {
protected:
    Lote_92() : Lote({27, 92}) {}
};

} // namespace

// Walks the checks in the order the form makes them: criteria, new date, reason given, reason
// length, number of titles, emission dates, confirmation. Each refusal leaves the form ready for
// the next attempt, so a check that moves in the form breaks the sequence here.
TEST_F(Lote, RefusalsBeforeAnythingIsSent)
{
    // Expectations are queued before the click, since the message is shown and answered while the
    // click is still running.
    messages.expect(Information, QStringLiteral("Por Favor informar algum Critério de Seleção !!!"));
    click(w->btnFiltrar);
    messages.verify();

    // A single title is enough here, because the count is looked at only after the date and the
    // reason have passed.
    filtrarESelecionar({QStringLiteral("00000123/01")});
    messages.expect(Information, QStringLiteral("Nova Data de Vencimento não informada!"));
    click(w->btnAlteracao_Vencimentos);
    messages.verify();
    w->edtData_Vencimento->setDate(QDate(2024, 3, 20));
    // Three spaces count as no reason, so the text is trimmed before it is tested for being empty.
    messages.expectInput(kPrompt, QStringLiteral("   "))
        .expect(Information, QStringLiteral("Deve ser informado o motivo da alteração do vencimento do(s) Título(s)!"));
    click(w->btnAlteracao_Vencimentos);
    messages.verify();
    // 56 characters is the first length refused. The next attempt uses 55, which passes and so
    // reaches the check on the number of titles.
    messages.expectInput(kPrompt, QString(56, QLatin1Char('x')))
        .expect(Information, QStringLiteral("Motivo da Alteração do Vencimento não pode exceder 55 caracteres"));
    click(w->btnAlteracao_Vencimentos);
    messages.verify();
    messages.expectInput(kPrompt, QString(55, QLatin1Char('x')))
        .expect(Information, QStringLiteral("Para alteração de Vencimento de um único Título, utilize o Cadastro de Títulos"));
    click(w->btnAlteracao_Vencimentos);
    messages.verify();

    // Filters again to select two titles, which gets past the single-title refusal.
    filtrarESelecionar({QStringLiteral("00000123/01"), QStringLiteral("00000125/01")});
    // 19/03/2024 is after the emission of 00000123/01 (01/03) but one day before that of
    // 00000125/01 (20/03), so the message must name the second.
    w->edtData_Vencimento->setDate(QDate(2024, 3, 19));
    messages.expectInput(kPrompt, QStringLiteral("Prorrogação"))
        .expect(Information, QStringLiteral("Nova Data de Vencimento é menor que a Data de Emissão do Título 00000125/01"));
    click(w->btnAlteracao_Vencimentos);
    messages.verify();

    // The date equal to an emission is accepted; "Não" clears the criteria and sends nothing.
    w->edtData_Vencimento->setDate(QDate(2024, 3, 20));
    messages.expectInput(kPrompt, QStringLiteral("Prorrogação"))
        .expect(Confirmation, QStringLiteral("Confirma alteração de Vencimento de 2 Título(s) para o dia 20/03/2024?"), vx::Answer::No);
    click(w->btnAlteracao_Vencimentos);
    messages.verify();
    // Answering "Não" closes the list and empties the dates; the user starts again from the
    // criteria. Compare the failed mail below, after which the list stays.
    EXPECT_FALSE(w->cdsFI_Titulo.active());
    EXPECT_TRUE(w->edtData_Vencimento_Inicial->isEmpty());
    EXPECT_TRUE(w->edtData_Vencimento->isEmpty());
    // These look at the commands of the whole session, so they cover the earlier refusals too and
    // not just the last answer.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("email_sender_externo")).isEmpty());
    EXPECT_TRUE(Comandos_Enviados(session, "update_fi_titulo").isEmpty());
}

// Three titles go through the whole path: reason, confirmation, mail, one command per title. The
// third, 00000127/01, is in open movement 70, and the form does not know it beforehand: the
// refusal comes from the server's reply and is gathered for the final message.
TEST_F(Lote, MailFirst_ThenOneAlterationPerTitle_RefusedTitleNamedAtTheEnd)
{
    filtrarESelecionar({QStringLiteral("00000123/01"), QStringLiteral("00000124/01"), QStringLiteral("00000127/01")});
    w->edtData_Vencimento->setDate(QDate(2024, 3, 20));
    // The spaces around the reason are there to be trimmed: both the mail and the command below
    // carry "Prorrogação" without them.
    messages.expectInput(kPrompt, QStringLiteral(" Prorrogação "))
        .expect(Confirmation, QStringLiteral("Confirma alteração de Vencimento de 3 Título(s) para o dia 20/03/2024?"), vx::Answer::Yes)
        .expect(Information, QStringLiteral("Títulos não alterados:\r00000127/01: Título não pode ser alterado, pois pertence a um Movimento"
                                            " Não Finalizado!"));
    click(w->btnAlteracao_Vencimentos);
    messages.verify();

    // The report went before any alteration.
    const auto &enviados = session.server.commands();
    // Position of the first command of each kind, with -1 for not found. Both are needed because
    // the commands are recorded in the order sent, and that order is what is being proved.
    qsizetype email = -1, primeiraAlteracao = -1;
    for (qsizetype i = 0; i < qsizetype(enviados.size()); ++i) {
        if (email < 0 && enviados[std::size_t(i)].input.contains(QLatin1String("<email_sender_externo>")))
            email = i;
        if (primeiraAlteracao < 0 && enviados[std::size_t(i)].input.contains(QLatin1String("<update_fi_titulo>")))
            primeiraAlteracao = i;
    }
    // Stops here if no mail was sent, since the position is used as an index below. If no
    // alteration was sent, its -1 makes the next comparison fail as well.
    ASSERT_GE(email, 0);
    EXPECT_LT(email, primeiraAlteracao);
    const QString mail = enviados[std::size_t(email)].input;
    // The addresses of users 5 and 6 are joined by "; ". User 1, who makes the change, has neither
    // behaviour 99 nor an address and is not among them.
    EXPECT_EQ(elemento(mail, "to_adress"), QStringLiteral("gerente@vandrelux.com.br; diretor@vandrelux.com.br"));
    EXPECT_EQ(elemento(mail, "assunto"), QStringLiteral("Alteração de Data de Vencimento de Títulos em Lote"));
    EXPECT_EQ(elemento(mail, "formato_html"), QStringLiteral("S"));
    // The HTML travels escaped inside the XML; reading it as element text gives the tags back, so
    // they can be sought literally.
    const QString html = elemento(mail, "body_text");
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Data de Vencimento Alterada para 20/03/2024</b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Motivo da Alteração: Prorrogação</b>")));
    // Parsed as a mail reader does: the inner table, its 15 header cells and one row per title.
    QTextDocument documento;
    documento.setHtml(html);
    // Points into the document above, which owns the table, so it is valid only while that
    // document lives and is not changed.
    const QTextTable *tabela = nullptr;
    // The report nests its table in another one. currentTable gives the innermost table around
    // each block, and the 15 columns tell the wanted one from its container.
    for (QTextBlock b = documento.begin(); b.isValid() && !tabela; b = b.next())
        if (const QTextTable *t = QTextCursor(b).currentTable(); t && t->columns() == 15)
            tabela = t;
    ASSERT_NE(tabela, nullptr);
    // One header row and three titles, including the one the server will refuse.
    EXPECT_EQ(tabela->rows(), 4);
    // Text of a cell: selects from its first to its last cursor position and returns the
    // selection. Row 0 is the header, so titles start at row 1.
    const auto celula = [tabela](int l, int c) {
        const QTextTableCell cel = tabela->cellAt(l, c);
        QTextCursor cursor = cel.firstCursorPosition();
        cursor.setPosition(cel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    EXPECT_EQ(celula(0, 0), QStringLiteral("Título"));
    EXPECT_EQ(celula(0, 7), QStringLiteral("Vencimento Original"));
    EXPECT_EQ(celula(0, 14), QStringLiteral("Abatimento"));
    // An empty series is "&nbsp" as written (HTML readers take the legacy entity without its
    // semicolon; Qt's reader keeps the text).
    EXPECT_EQ(celula(1, 1), QStringLiteral("&nbsp")) << "an empty series";
    // Column 4 is the party billed: title 11 belongs to third party 8 but is billed to 9. The
    // ampersand also shows that the name survives both the XML and the HTML.
    EXPECT_EQ(celula(2, 4), QStringLiteral("Beta & Filhos"));
    // The refused title is in the report as well, because the mail goes out before the server has
    // answered for any title.
    EXPECT_EQ(celula(3, 0), QStringLiteral("00000127/01"));
    // Checks the markup itself, which the parsed table cannot show: alignment and formats. Values
    // have a thousands point and two decimals (1234.5 becomes 1.234,50), dates are day/month/year,
    // and the first eleven cells follow this order.
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"left\">00000123/01</td><td align=\"left\">&nbsp</td><td align=\"left\">123</td>"
                                             "<td align=\"left\">Forjaria Alfa Ltda</td><td align=\"left\">Forjaria Alfa Ltda</td>"
                                             "<td align=\"left\">Duplicatas a Receber</td><td align=\"center\">01/03/2024</td>"
                                             "<td align=\"center\">10/03/2024</td><td align=\"right\">1.234,50</td>"
                                             "<td align=\"right\">1.000,00</td><td align=\"right\">5,00</td>")))
        << html.toStdString();

    // Three commands for two successful changes: the refused title was sent too. The size is
    // asserted because the first element is read next.
    const QStringList alteracoes = Comandos_Enviados(session, "update_fi_titulo");
    ASSERT_EQ(alteracoes.size(), 3);
    // The whole text is compared, so the order of the elements and the empty ones count. Amounts
    // here have a decimal comma and no thousands point (1234,5), unlike the mail, and the note
    // goes trimmed. The form adds 45 characters to the reason, " Venc. alterado de 10/03/2024 para
    // 20/03/2024", so a reason of 55 makes a text of 100.
    EXPECT_EQ(alteracoes[0],
              QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?> \r<update_fi_titulo><id_movimento>0</id_movimento><id_titulo>10</id_titulo>"
                             "<id_empresa>1</id_empresa><id_tipo_movimento>2</id_tipo_movimento><id_status_titulo>1</id_status_titulo>"
                             "<id_tipo_movimento_item>3</id_tipo_movimento_item><id_resp_alteracao>1</id_resp_alteracao>"
                             "<motivo_ultima_alteracao>Prorrogação Venc. alterado de 10/03/2024 para 20/03/2024</motivo_ultima_alteracao>"
                             "<id_especie_titulo>1</id_especie_titulo><id_empresa_conta>1</id_empresa_conta><id_conta>2</id_conta>"
                             "<id_resp_inclusao>1</id_resp_inclusao><id_terceiro>7</id_terceiro><id_terceiro_cobranca>7</id_terceiro_cobranca>"
                             "<serie_documento></serie_documento><numero_documento>123</numero_documento><data_emissao>01/03/2024</data_emissao>"
                             "<data_vencimento>20/03/2024</data_vencimento><observacao_titulo>Pedido 9</observacao_titulo>"
                             "<numero_bancario></numero_bancario><id_troca>0</id_troca><titulo_valor>1234,5</titulo_valor>"
                             "<titulo_saldo>1000</titulo_saldo><juros_valor>5</juros_valor><multa_valor>0</multa_valor><juros_saldo>5</juros_saldo>"
                             "<multa_saldo>0</multa_saldo><abatimento_valor>0</abatimento_valor><nao_transferir_para_banco>N</nao_transferir_para_banco>"
                             "</update_fi_titulo>"));
    // The stored dates show that one refusal neither undoes nor stops the others.
    EXPECT_EQ(vencimento(10), QStringLiteral("2024-03-20"));
    EXPECT_EQ(vencimento(11), QStringLiteral("2024-03-20"));
    EXPECT_EQ(vencimento(16), QStringLiteral("2024-03-10")) << "refused, kept";
    // The list is closed after the run even though one title was refused.
    EXPECT_FALSE(w->cdsFI_Titulo.active());
}

// The mail is a condition of the change: the form reads its reply before sending the first
// alteration and gives up if it was rejected.
TEST_F(Lote, FailedMail_ChangesNothing_TheListStays)
{
    // Replaces the server's reply to this one command by a rejection. The form shows its own fixed
    // message and not the text of the rejection.
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("email_sender_externo"),
                         QStringLiteral("<email_sender_externo><mensagem_rejeicao>Servidor indisponível</mensagem_rejeicao></email_sender_externo>"));
    filtrarESelecionar({QStringLiteral("00000123/01"), QStringLiteral("00000124/01")});
    w->edtData_Vencimento->setDate(QDate(2024, 3, 20));
    messages.expectInput(kPrompt, QStringLiteral("Prorrogação"))
        .expect(Confirmation, QStringLiteral("Confirma alteração de Vencimento de 2 Título(s) para o dia 20/03/2024?"), vx::Answer::Yes)
        .expect(Information, QStringLiteral("Alteração de Vencimentos em Lote não Efetuada, problemas no envio de E-Mail"));
    click(w->btnAlteracao_Vencimentos);
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "update_fi_titulo").isEmpty());
    // The list stays open, unlike after "Não" or after a completed run, so the titles are still
    // there for another attempt.
    EXPECT_TRUE(w->cdsFI_Titulo.active());
    EXPECT_EQ(vencimento(10), QStringLiteral("2024-03-10"));
}

// The form opens with cbTodas_as_Filiais checked, so the first search is the wide one. The chosen
// third party is a sufficient criterion: no date is given and no message appears.
TEST_F(Lote, ThirdPartyBranchesWithTodasAsFiliais_ExactPartyWithout)
{
    escolherTerceiro(w->btnTerceiro, 7, "Forjaria Alfa Ltda", "11222333000181");
    EXPECT_EQ(w->edtTerceiro->text(), QStringLiteral("Forjaria Alfa Ltda"));
    click(w->btnFiltrar);
    // 00000124/01 comes in through third party 8, which shares the CNPJ root 11222333, and
    // 00000126/01 through company 2. 00000130/01 is left out because its account is in the bank
    // group, and 00000125/01 because third party 9 has another root.
    EXPECT_EQ(numeros(), (QStringList{QStringLiteral("00000123/01"), QStringLiteral("00000124/01"), QStringLiteral("00000126/01"),
                                      QStringLiteral("00000127/01"), QStringLiteral("00000131/01")}))
        << "every branch and company of the group, the wallet only";
    w->cbTodas_as_Filiais->setChecked(false);
    click(w->btnFiltrar);
    // Without the box, the branch's 00000124/01 and company 2's 00000126/01 drop out. Of third
    // party 7 in company 1 the payable 00000131/01 remains, since without behaviour 92 the species
    // is not restricted.
    EXPECT_EQ(numeros(), (QStringList{QStringLiteral("00000123/01"), QStringLiteral("00000127/01"), QStringLiteral("00000131/01")}));
    // The search window returning id 0 must clear both the id used by the filter and the name
    // shown, or the two would disagree.
    escolherTerceiro(w->btnTerceiro, 0, "", "");
    EXPECT_EQ(w->ID_Terceiro_Procura, 0);
    EXPECT_TRUE(w->edtTerceiro->text().isEmpty());
}

// Behaviour 92 must act in two places: the list of species offered and the titles found. Hiding
// the species in the list alone would still show its titles when no species is chosen.
TEST_F(Lote_92, ReceivableSpeciesNeitherListedNorFiltered)
{
    // The data has two species, 1 and 5; just the payable one is left.
    ASSERT_EQ(w->cdsFI_Especie_Titulo.recordCount(), 1);
    EXPECT_EQ(w->cdsFI_Especie_Titulo.fieldByName(QStringLiteral("ID_Especie_Titulo"))->asInteger(), 5);
    escolherTerceiro(w->btnTerceiro, 7, "Forjaria Alfa Ltda", "11222333000181");
    click(w->btnFiltrar);
    // The same third party and the same checked box gave five titles without behaviour 92. The
    // four of species 1 are gone.
    EXPECT_EQ(numeros(), (QStringList{QStringLiteral("00000131/01")}));
}
