/*
 * Handles a borderô from entry to remittance and cancellation: a header with its account and
 * species, and the list of titles it carries. Mostrar_Bordero is the centre of the display; it
 * rereads the items, texts and total of the current header and sets buttons and fields by its
 * status. Headers are saved through the base window, while removing, remitting and cancelling go
 * to the server as XML commands, after which the list is refreshed. Which panels show, which
 * layout species are offered and whether an account needs a file is decided in regras_bordero. The
 * remittance checks the titles' status twice, before the user is asked and again just before the
 * command.
 */
#include "client/finance/UfrmFI_Bordero.h"

#include "client/finance/Bordero_Comum.h"
#include "client/finance/Conta_do_Bordero.h"
#include "client/finance/Regras_do_Bordero.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QDomDocument>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

namespace Status = vx::domain::Status_Bordero;

// Species 3 pays by credit to an account, which must then be given whole.
constexpr int kLayout_Credito_em_Conta = 3;

} // namespace

TfrmFI_Bordero::TfrmFI_Bordero(QWidget *owner) : TfrmFI_Bordero_Padrao(owner, "ID_Bordero", "ID_Status_Bordero")
{
    // Gives the shared base window the header and item datasets it works on. The two names passed
    // to its constructor above are the header's key and status fields.
    Ligar_Listas(cdsFI_Bordero, cdsFI_Bordero_Item);
    setObjectName(QStringLiteral("frmFI_Bordero"));
    setWindowTitle(QStringLiteral("Cadastro de Borderô"));
    Atalhos_Somente_Habilitados = true;

    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    Abrir_Tabela(cdsFI_Status_Bordero, QStringLiteral("SFI"), QStringLiteral("dspFI_Status_Bordero"), QStringLiteral("Select * From FI_Status_Bordero"));
    // Species 4 and 8 are left out, so the combo does not offer them for a borderô.
    Abrir_Tabela(cdsFI_Especie_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Especie_Titulo"),
                 QStringLiteral("Select * From FI_Especie_Titulo Where ID_Especie_Titulo not in (4, 8) Order By Descr_Especie_Titulo"));
    // Starts with all layout species; dblkpEspecie_TituloChange later narrows the list to those
    // that suit the title species.
    Abrir_Tabela(cdsFI_Especie_Banco_Layout, QStringLiteral("SFI"), QStringLiteral("dspFI_Especie_Banco_Layout"),
                 QStringLiteral("Select * From FI_Especie_Banco_Layout"));

    using FT = vx::FieldType;
    auto form = Formulario(cdsFI_Bordero);
    // The dataset's fields in the table's order; the controls are laid out below.
    vx::Field *id = form.field({"ID_Bordero", "Borderô", FT::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Conta", "Conta", FT::Integer, 0, vx::Required});
    vx::Field *status = form.field({"ID_Status_Bordero", "Status", FT::Integer});
    vx::Field *inclusao = form.field({"Data_Inclusao", "Data", FT::DateTime});
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", FT::Integer, 0, vx::Hidden});
    vx::Field *envio = form.field({"Data_Envio", "Data", FT::DateTime});
    form.field({"ID_Resp_Envio", "Resp. Envio", FT::Integer, 0, vx::Hidden});
    vx::Field *gerado = form.field({"ID_Movimento_Gerado", "Movto. Gerado", FT::Integer});
    vx::Field *especie = form.field({"ID_Especie_Titulo", "Espécie", FT::Integer, 0, vx::Required});
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FT::Integer, 0, vx::Hidden});
    form.field({"Motivo_Cancelamento", "Motivo do Cancelamento", FT::String, 0, vx::Hidden});
    form.field({"Data_Cancelamento", "Data do Cancelamento", FT::DateTime});
    vx::Field *cancelamento = form.field({"ID_Movimento_Cancelamento", "Movto. Cancel.", FT::Integer});
    vx::Field *mensagens[4];
    // The names run from Bordero_Mensagem_01 to Bordero_Mensagem_04: i = 0 gives 1, padded to two
    // digits as "01". Carregar_Mensagens_da_Conta builds the same names, so both must change
    // together.
    for (int i = 0; i < 4; ++i)
        mensagens[i] = form.field({QStringLiteral("Bordero_Mensagem_%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                   QStringLiteral("Mensagem %1").arg(i + 1, 2, 10, QLatin1Char('0')), FT::String});
    vx::Field *primeira = form.field({"Primeira_Instrucao_de_Cobranca", "Primeira:", FT::String});
    vx::Field *segunda = form.field({"Segunda_Instrucao_de_Cobranca", "Segunda:", FT::String});
    // Hidden because the window shows the bank's name in edtBanco_Credito; btnProcura_BancoClick
    // is what writes the number.
    form.field({"Conta_para_Credito_Banco", "Banco Crédito", FT::Integer, 0, vx::Hidden});
    vx::Field *agencia = form.field({"Conta_para_Credito_Agencia", "Agência Crédito", FT::Integer});
    vx::Field *numero = form.field({"Conta_para_Credito_Numero", "Conta Crédito", FT::String});
    vx::Field *dv = form.field({"Conta_para_Credito_DV", "DV", FT::String});
    vx::Field *layout = form.field({"ID_Especie_Banco_Layout", "Espécie Banco Layout", FT::Integer});

    auto l1 = form.row();
    l1.edit(id)->setReadOnly(true);
    // The status is for display; this window changes it by commands to the server, not through the
    // combo.
    l1.lookup(status, cdsFI_Status_Bordero, QStringLiteral("ID_Status_Bordero"), QStringLiteral("Descr_Status_Bordero"))->setEnabled(false);
    dblkpEspecie_Titulo = l1.lookup(especie, cdsFI_Especie_Titulo, QStringLiteral("ID_Especie_Titulo"), QStringLiteral("Descr_Especie_Titulo"),
                                    QStringLiteral("dblkpEspecie_Titulo"));
    dblkpEspecie_Banco_Layout = l1.lookup(layout, cdsFI_Especie_Banco_Layout, QStringLiteral("ID_Especie_Banco_Layout"),
                                          QStringLiteral("Descr_Especie_Banco_Layout"), QStringLiteral("dblkpEspecie_Banco_Layout"));
    l1.stretch();
    Linha_Conta(form, [this] { btnProcura_ContaClick(); });

    // Only bound here; Buscar_Itens_do_Bordero writes the statement for each borderô and opens it.
    cdsFI_Bordero_Item.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Bordero_Item"));
    vx::declareFields(cdsFI_Bordero_Item, {{"ID_Bordero", "Borderô", FT::Integer, 0, vx::Hidden},
                                           {"ID_Bordero_Item", "Item", FT::Integer},
                                           {"Data_Inclusao", "Data", FT::DateTime},
                                           {"FI_Numero_Titulo", "Nr. Título", FT::String},
                                           {"FI_Parcela_Titulo", "PC", FT::String},
                                           {"Nome_Fantasia", "Terceiro de Cobrança", FT::String},
                                           {"Data_Emissao", "Emissão", FT::Date},
                                           {"Data_Vencimento", "Vencimento", FT::Date},
                                           {"ID_Titulo", "Título", FT::Integer, 0, vx::Hidden},
                                           {"Titulo_Saldo", "Saldo Atual", FT::BCD}});
    // Kept as a member because Buscar_Itens_do_Bordero changes its label and Totalizar_Bordero
    // adds it up.
    Titulo_Saldo_ = cdsFI_Bordero_Item.fieldByName(QStringLiteral("Titulo_Saldo"));
    Titulo_Saldo_->setDisplayFormat(QStringLiteral("#,###,###,###,##0.00"));
    dsFI_Bordero_Item.setDataSet(&cdsFI_Bordero_Item);
    dbgBordero_Item = form.layout().add(QStringLiteral("dbgBordero_Item"), new vx::DBGrid(&dsFI_Bordero_Item), QStringLiteral("Títulos"));
    dbgBordero_Item->setReadOnly(true);
    dbgBordero_Item->onTitleClick = [](vx::Field *campo) { vx::DBGrid::sortByField(campo); };
    // Mostrar_Bordero shows or hides the two entries of this menu, which are kept as members for
    // that purpose.
    pmBordero_Item = Menu_da_Grade(this, dbgBordero_Item, QStringLiteral("pmBordero_Item"));
    ExcluirTitulo = Item_do_Menu(pmBordero_Item, QStringLiteral("ExcluirTitulo"), QStringLiteral("Excluir Título"), [this] { ExcluirTituloClick(); });
    IncluirTitulo = Item_do_Menu(pmBordero_Item, QStringLiteral("IncluirTitulo"), QStringLiteral("Incluir Título"), [this] { IncluirTituloClick(); });

    Linha_Total_e_Movimentos(form, gerado, cancelamento, 20);
    Grupo_Responsaveis(form, inclusao, envio);

    auto quadros = form.row();
    auto padrao = quadros.group(QStringLiteral("gbInstrucoes_Padrao"), QStringLiteral("Instruções de Cobrança (Padrão)"));
    edtPrimeira_Instrucao_Padrao = padrao.layout().readOnlyText(QStringLiteral("edtPrimeira_Instrucao_Padrao"), QStringLiteral("Primeira:"), 2);
    edtSegunda_Instrucao_Padrao = padrao.layout().readOnlyText(QStringLiteral("edtSegunda_Instrucao_Padrao"), QStringLiteral("Segunda:"), 2);
    auto alternativas = quadros.group(QStringLiteral("gbInstrucoes_Alternativas"), QStringLiteral("Instruções de Cobrança (Alternativas)"));
    dbedtPrimeira_Instrucao_de_Cobranca = alternativas.edit(primeira);
    dbedtSegunda_Instrucao_de_Cobranca = alternativas.edit(segunda);
    auto caixa_mensagens = quadros.group(QStringLiteral("gbMensagens"), QStringLiteral("Mensagens Borderô"));
    for (int i = 0; i < 4; ++i) {
        dbedtBordero_Mensagem[i] = caixa_mensagens.edit(mensagens[i]);
        dbedtBordero_Mensagem[i]->setCharCase(vx::CharCase::Upper);
    }
    auto credito = quadros.group(QStringLiteral("gbConta_Credito"), QStringLiteral("Conta para Crédito"));
    auto banco = credito.row();
    edtBanco_Credito = banco.layout().readOnlyText(QStringLiteral("edtBanco_Credito"), QStringLiteral("Banco Crédito"), 20);
    btnProcura_Banco = banco.layout().searchButton(QStringLiteral("btnProcura_Banco"), QStringLiteral("Banco Crédito"), [this] { btnProcura_BancoClick(); });
    credito.edit(agencia);
    credito.edit(numero);
    credito.edit(dv);
    quadros.stretch();
    // The form builder's groups are looked up again by object name, because Mostrar_Quadros needs
    // the widgets themselves to hide them. The names must equal those given to group() above,
    // otherwise the pointers would be null.
    gbInstrucoes_Padrao = findChild<QGroupBox *>(QStringLiteral("gbInstrucoes_Padrao"));
    gbInstrucoes_Alternativas = findChild<QGroupBox *>(QStringLiteral("gbInstrucoes_Alternativas"));
    gbMensagens = findChild<QGroupBox *>(QStringLiteral("gbMensagens"));
    gbConta_Credito = findChild<QGroupBox *>(QStringLiteral("gbConta_Credito"));

    auto acoes = form.row();
    btnRemeter = acoes.layout().button(QStringLiteral("btnRemeter"), QStringLiteral("Remeter Borderô"), [this] { btnRemeterClick(); });
    btnCancelar_Bordero =
        acoes.layout().button(QStringLiteral("btnCancelar_Bordero"), QStringLiteral("Cancelar Borderô"), [this] { btnCancelar_BorderoClick(); });
    btnRefazer_Remessa =
        acoes.layout().button(QStringLiteral("btnRefazer_Remessa"), QStringLiteral("Refazer Remessa"), [this] { btnRefazer_RemessaClick(); });
    acoes.stretch();

    Botao_Detalhes_do_Cancelamento(Too_padrao, [this] { btnCancelamento_DetalhesClick(); });

    // The handlers hang on the fields rather than on the combos, so they belong to the value
    // itself and not to one way of entering it. They are set before the table is opened but after
    // the panels they show or hide exist.
    especie->onChange = [this](vx::Field &) { dblkpEspecie_TituloChange(); };
    layout->onChange = [this](vx::Field &) { dblkpEspecie_Banco_LayoutChange(); };
    Ligar_Eventos_da_Lista();

    // The window starts with the user's own pending work: this company, included by this user and
    // still awaiting remittance. Other borderôs are reached through btnFiltrarClick.
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Bordero"),
                   QStringLiteral("Select * From FI_Bordero Where ID_Empresa = %1 and ID_Resp_Inclusao = %2 and ID_Status_Bordero = %3"
                                  " Order By ID_Bordero")
                       .arg(empresa, vx::sqlNumber(frmMain->Entidade_Atual), vx::sqlNumber(Status::Aguardando_Envio)));
}

TfrmFI_Bordero::~TfrmFI_Bordero() = default;

// ---- Row display ----

void TfrmFI_Bordero::Mostrar_Bordero()
{
    // The items come first: the total is summed from them, and the buttons below depend on whether
    // there are any.
    Buscar_Itens_do_Bordero();
    Atualizar_Edits();
    Totalizar_Bordero();
    Carregar_Banco_Credito();

    Mostrar_Capa();
    const int status = Status_do_Bordero();
    const bool aguardando = status == Status::Aguardando_Envio;
    const bool remetido = status == Status::Remetido;
    const bool com_titulos = Com_Itens();
    // Each status opens its own actions. Awaiting remittance allows titles to be added and, once
    // there is at least one, removed or remitted; remitted allows cancelling and writing the file
    // again; cancelled opens the cancellation details.
    btnCancelar_Bordero->setVisible(remetido);
    btnRefazer_Remessa->setVisible(remetido);
    IncluirTitulo->setVisible(aguardando);
    ExcluirTitulo->setVisible(aguardando && com_titulos);
    for (vx::DBEdit *m : dbedtBordero_Mensagem)
        m->setEnabled(aguardando);
    dbedtPrimeira_Instrucao_de_Cobranca->setEnabled(aguardando);
    dbedtSegunda_Instrucao_de_Cobranca->setEnabled(aguardando);
    // The layout species can be chosen only on a new header here; dblkpEspecie_TituloChange also
    // sets this state when the title species changes.
    dblkpEspecie_Banco_Layout->setEnabled(cdsFI_Bordero.state() == vx::DataSetState::Insert);
    btnRemeter->setVisible(aguardando && com_titulos);
    btnCancelamento_Detalhes->setEnabled(status == Status::Cancelado);
    Mostrar_Quadros();
}

// Lists the titles of the current header with one amount column that has two meanings. While a
// remittance stands, it is what that movement paid on each title; before it, or after a
// cancellation, it is the title's present balance. The column label changes with it, so the user
// can tell which is shown.
void TfrmFI_Bordero::Buscar_Itens_do_Bordero()
{
    const qint64 bordero = Inteiro("ID_Bordero");
    const qint64 gerado = Inteiro("ID_Movimento_Gerado");
    // Remitted and not cancelled: what the remittance moved; otherwise what each title owes now.
    const bool remetido = gerado > 0 && Inteiro("ID_Movimento_Cancelamento") == 0;
    Titulo_Saldo_->setDisplayLabel(remetido ? QStringLiteral("Valor") : QStringLiteral("Saldo Atual"));
    // Movement 50 without a cancellation makes %1 equal 50, and the Case sums the paid values of
    // movement 50 for each title. Once a cancelling movement exists %1 is 0, the test 0 < 0 fails
    // and Titulo_Saldo is used. The collection party is shown if the title has one, otherwise its
    // own party; the left join keeps titles for which neither is found.
    const QString sentenca =
        QStringLiteral("Select A.ID_Bordero, A.ID_Bordero_Item, B.Data_Inclusao, C.FI_Numero_Titulo, C.FI_Parcela_Titulo, D.Nome_Fantasia,"
                       " C.Data_Emissao, C.Data_Vencimento, C.ID_Titulo,"
                       " Case When 0 < %1 Then (Select Sum(E.Titulo_Valor_Pago) From FI_Movimento_Item_Titulo E"
                       "   Where E.ID_Movimento = %1 and E.ID_Titulo = C.ID_Titulo) Else C.Titulo_Saldo End as Titulo_Saldo"
                       "  From FI_Bordero_Item A"
                       "  Inner Join FI_Bordero B On B.ID_Bordero = A.ID_Bordero"
                       "  Inner Join FI_Titulo C On C.ID_Titulo = A.ID_Titulo"
                       "  Left Join PG_Terceiro D On D.ID_Terceiro = Coalesce(C.ID_Terceiro_Cobranca, C.ID_Terceiro)"
                       "  Where A.ID_Bordero = %2 and A.ID_Empresa = %3"
                       "  Order By A.ID_Bordero, A.ID_Bordero_Item, C.FI_Numero_Titulo")
            .arg(vx::sqlNumber(remetido ? gerado : 0), vx::sqlNumber(bordero), vx::sqlNumber(frmMain->Empresa_Atual));
    Reabrir_Tabela(cdsFI_Bordero_Item, sentenca);
}

// Fetches all texts that hang on the account in one row: account, group, who included, who sent,
// and the bank's code for instruction 1. Mostrar_Textos_da_Conta receives the whole row, so the
// column order is part of the contract. Without an account no query is made and the empty row
// blanks the texts.
void TfrmFI_Bordero::Atualizar_Edits()
{
    const qint64 conta = Inteiro("ID_Conta");
    const Vetor_Dinamico_Padrao linha =
        conta <= 0 ? Vetor_Dinamico_Padrao()
                   : Select_Generico_Linha_SFI(QStringLiteral("Select B.Descr_Conta, C.Descr_Conta_Grupo,"
                                                              " (Select D.Descricao_Entidade From CA_Entidade D Where D.ID_Entidade = %3),"
                                                              " (Select E.Descricao_Entidade From CA_Entidade E Where E.ID_Entidade = %4),"
                                                              " (Select F.Codigo_Instrucao_no_Banco From FI_Banco_Instrucao_Bancaria F"
                                                              "   Where F.ID_Instrucao_Bancaria = 1 and F.Numero_Registro_Banco = B.Numero_Registro_Banco)"
                                                              "  From FI_Conta B Left Join FI_Conta_Grupo C On C.ID_Conta_Grupo = B.ID_Conta_Grupo"
                                                              "  Where B.ID_Empresa = %1 and B.ID_Conta = %2")
                                                   .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(conta),
                                                        vx::sqlNumber(Inteiro("ID_Resp_Inclusao")), vx::sqlNumber(Inteiro("ID_Resp_Envio"))));
    Mostrar_Textos_da_Conta(linha);
    // The bank's code carries both default instructions at fixed places, the first at characters 3
    // and 4 and the second at 5 and 6. A code of "000612" shows "06" and "12". A shorter code or a
    // missing row yields empty texts.
    edtPrimeira_Instrucao_Padrao->setText(linha.value(4).mid(2, 2));
    edtSegunda_Instrucao_Padrao->setText(linha.value(4).mid(4, 2));
}

// Adds the amount column over all items in decimal arithmetic, so cents do not drift. Amounts of
// 100.00, null and 50.50 give 150.50; null occurs when the movement has no line for a title. With
// no open item list the total shows as zero.
void TfrmFI_Bordero::Totalizar_Bordero()
{
    vx::Decimal total;
    if (cdsFI_Bordero_Item.active()) {
        // The loop moves the grid's own cursor, so the row is remembered and restored. An empty
        // list has no row to return to, hence the test before gotoBookmark.
        const vx::Bookmark atual = cdsFI_Bordero_Item.bookmark();
        for (cdsFI_Bordero_Item.first(); !cdsFI_Bordero_Item.eof(); cdsFI_Bordero_Item.next())
            if (!Titulo_Saldo_->isNull())
                total = total + Titulo_Saldo_->asDecimal();
        if (!cdsFI_Bordero_Item.isEmpty())
            cdsFI_Bordero_Item.gotoBookmark(atual);
    }
    edtVlr_Total->setText(vx::formatFloat(QStringLiteral("#,###,###,###,##0.00"), total));
}

void TfrmFI_Bordero::Carregar_Banco_Credito()
{
    const qint64 banco = Inteiro("Conta_para_Credito_Banco");
    // Without a bank number the name is cleared and no query is sent, so the bank of the row shown
    // before does not linger.
    edtBanco_Credito->setText(banco > 0 ? Select_Generico_Valor_SFI(QStringLiteral("Select Nome_Fantasia_Banco From FI_Banco Where Numero_Registro_Banco = ") +
                                                                    vx::sqlNumber(banco))
                                              .trimmed()
                                        : QString());
}

void TfrmFI_Bordero::Mostrar_Quadros()
{
    // Three flags steer four panels: the default and the alternative instructions appear and
    // disappear together. The flags depend on the account's group and the layout species, so this
    // must run again whenever either changes.
    const regras_bordero::Quadros q = regras_bordero::Quadros_Visiveis(Retornar_Grupo_da_Conta(), int(Inteiro("ID_Especie_Banco_Layout")));
    gbInstrucoes_Padrao->setVisible(q.Instrucoes);
    gbInstrucoes_Alternativas->setVisible(q.Instrucoes);
    gbMensagens->setVisible(q.Mensagens);
    gbConta_Credito->setVisible(q.Conta_Credito);
}

// Reads the group from the account itself at each call, because the header stores only the
// account. The result is 0 without a company or account, and also when the account is not found,
// since an empty text converts to 0.
int TfrmFI_Bordero::Retornar_Grupo_da_Conta()
{
    const qint64 empresa = Inteiro("ID_Empresa"), conta = Inteiro("ID_Conta");
    if (empresa <= 0 || conta <= 0)
        return 0;
    return Select_Generico_Valor_SFI(QStringLiteral("Select ID_Conta_Grupo From FI_Conta Where ID_Empresa = %1 and ID_Conta = %2")
                                         .arg(vx::sqlNumber(empresa), vx::sqlNumber(conta)))
        .trimmed()
        .toInt();
}

// ---- Header ----

void TfrmFI_Bordero::btnconfirmarClick()
{
    // Has to succeed before the checks below, which read the fields and not the controls.
    if (!Gravar_Controle_Atual())
        return;
    // The credit account is demanded only where a file will carry it: layout species 3, on an
    // account that Conta_sem_Arquivo does not exempt. With bank 1, agency 1234 and number "555"
    // but a blank DV, the message appears and nothing is saved.
    if (Inteiro("ID_Especie_Banco_Layout") == kLayout_Credito_em_Conta && !regras_bordero::Conta_sem_Arquivo(Retornar_Grupo_da_Conta())) {
        const auto texto = [this](const char *campo) { return cdsFI_Bordero.fieldByName(QString::fromLatin1(campo))->asString().trimmed(); };
        if (Inteiro("Conta_para_Credito_Banco") <= 0 || Inteiro("Conta_para_Credito_Agencia") <= 0 || texto("Conta_para_Credito_Numero").isEmpty() ||
            texto("Conta_para_Credito_DV").isEmpty()) {
            vx::information(QStringLiteral("Obrigatório o preenchimento de todos campos referentes a Conta para Crédito"));
            return;
        }
    }
    TfrmFI_Bordero_Padrao::btnconfirmarClick();
}

// Offers only the layout species that suit the chosen title species. The offered codes become the
// In list, so 1 and 3 give "in (1, 3)". The combo is enabled only if something is offered.
void TfrmFI_Bordero::dblkpEspecie_TituloChange()
{
    const int especie = int(Inteiro("ID_Especie_Titulo"));
    const QList<int> oferecidas = regras_bordero::Especies_Layout_Oferecidas(especie);
    QStringList codigos;
    for (const int e : oferecidas)
        codigos << vx::sqlNumber(e);
    Reabrir_Tabela(cdsFI_Especie_Banco_Layout, QStringLiteral("Select * From FI_Especie_Banco_Layout Where ID_Especie_Banco_Layout in (%1)"
                                                              " Order By ID_Especie_Banco_Layout")
                                                   .arg(codigos.join(QStringLiteral(", "))));
    const bool vazia = cdsFI_Especie_Banco_Layout.isEmpty();
    dblkpEspecie_Banco_Layout->setEnabled(!vazia);
    // Stops here unless the header is being edited, so that a mere redraw does not write to the
    // row.
    if (vazia || !cdsFI_Bordero.isEditing())
        return;
    // The preferred layout is taken only if the reopened list contains it; otherwise the code of
    // the row the list stands on is used. With 2 and 5 offered, a preference of 5 writes 5, while
    // a preference of 7 writes the current row's code.
    const int preselecionada = regras_bordero::Especie_Layout_Preselecionada(especie);
    const int escolhida = cdsFI_Especie_Banco_Layout.locate(QStringLiteral("ID_Especie_Banco_Layout"), vx::Value(qint64(preselecionada)))
                              ? preselecionada
                              : int(cdsFI_Especie_Banco_Layout.fieldByName(QStringLiteral("ID_Especie_Banco_Layout"))->asInteger());
    cdsFI_Bordero.fieldByName(QStringLiteral("ID_Especie_Banco_Layout"))->setAsInteger(escolhida);
}

void TfrmFI_Bordero::dblkpEspecie_Banco_LayoutChange()
{
    // Layout species is one of the two inputs of the panel rule, so the panels are worked out
    // again.
    Mostrar_Quadros();
}

void TfrmFI_Bordero::btnProcura_ContaClick()
{
    if (const std::optional<int> conta = Escolher_Conta_do_Bordero(this)) {
        // A choice made while the header is not in edit is dropped before the row is touched.
        if (!cdsFI_Bordero.isEditing())
            return;
        cdsFI_Bordero.fieldByName(QStringLiteral("ID_Conta"))->setAsInteger(*conta);
    }
    Exibir_Bordero();
    // Mostrar_Bordero enables these fields by status, so they are opened after the redraw; in the
    // other order the redraw could lock them again.
    for (vx::DBEdit *m : dbedtBordero_Mensagem)
        m->setEnabled(true);
    dbedtPrimeira_Instrucao_de_Cobranca->setEnabled(true);
    dbedtSegunda_Instrucao_de_Cobranca->setEnabled(true);
    // Only a new header takes over the account's messages. Changing the account of a stored
    // borderô keeps the messages already written there.
    if (cdsFI_Bordero.state() == vx::DataSetState::Insert)
        Carregar_Mensagens_da_Conta();
}

// Copies the account's four default messages into the header as a starting point the user may
// alter. The columns are selected in the order 01 to 04, so value(0) goes to Bordero_Mensagem_01.
// An account without a message clears that field; if no account row is found, the fields stay as
// they were.
void TfrmFI_Bordero::Carregar_Mensagens_da_Conta()
{
    const Vetor_Dinamico_Padrao linha =
        Select_Generico_Linha_Geral(QStringLiteral("Select Bordero_Mensagem_01, Bordero_Mensagem_02, Bordero_Mensagem_03, Bordero_Mensagem_04"
                                                   " From FI_Conta Where ID_Empresa = %1 and ID_Conta = %2")
                                        .arg(vx::sqlNumber(Inteiro("ID_Empresa")), vx::sqlNumber(Inteiro("ID_Conta"))));
    if (linha.isEmpty())
        return;
    for (int i = 0; i < 4; ++i)
        cdsFI_Bordero.fieldByName(QStringLiteral("Bordero_Mensagem_%1").arg(i + 1, 2, 10, QLatin1Char('0')))->setAsString(linha.value(i).trimmed());
}

void TfrmFI_Bordero::btnProcura_BancoClick()
{
    if (!cdsFI_Bordero.isEditing())
        return;
    int banco = 0;
    // The search window has nothing to be told beforehand, so the setup argument is empty; the
    // second callback picks up its result.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Banco"), this, {},
                                        [&](QWidget &w) { banco = w.property("Numero_Registro_Banco").toInt(); });
    // Ending the search without a bank clears the field to null, which is how a credit bank is
    // removed. For layout species 3 btnconfirmarClick then asks for it again, unless the account
    // is exempt.
    vx::Field *campo = cdsFI_Bordero.fieldByName(QStringLiteral("Conta_para_Credito_Banco"));
    if (banco > 0)
        campo->setAsInteger(banco);
    else
        campo->clear();
    Carregar_Banco_Credito();
}

void TfrmFI_Bordero::btnFiltrarClick()
{
    QString filtro;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_FI_Bordero"), this, {},
                                        [&](QWidget &w) { filtro = w.property("sSQL_Filtro").toString(); });
    // The search window delivers a ready SQL condition as text, and the base reloads the list with
    // it.
    Recarregar_com_Filtro(filtro);
}

// ---- Titles ----

void TfrmFI_Bordero::IncluirTituloClick()
{
    if (!Titulos_Podem_Ser_Incluidos())
        return;
    // The item window works for one borderô, so it is given the header's key together with the
    // company, account, species and layout species of that header.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Bordero_Item"), this, [this](QWidget &w) {
        w.setProperty("ID_Bordero", int(Inteiro("ID_Bordero")));
        w.setProperty("ID_Especie_Titulo", int(Inteiro("ID_Especie_Titulo")));
        w.setProperty("ID_Empresa_Bordero", int(Inteiro("ID_Empresa")));
        w.setProperty("ID_Conta_Bordero", int(Inteiro("ID_Conta")));
        w.setProperty("ID_Especie_Banco_Layout", int(Inteiro("ID_Especie_Banco_Layout")));
    });
    // Redrawn on return, since titles may have been added and both the total and the available
    // actions depend on them.
    Exibir_Bordero();
}

void TfrmFI_Bordero::ExcluirTituloClick()
{
    if (Inteiro("ID_Bordero") <= 0)
        return;
    // A header in edit is refused first, because the deletion ends in a refresh of the list while
    // the header still has unsaved changes.
    if (Editando()) {
        vx::information(QStringLiteral("A capa do Borderô não pode estar em edição para que seja efetuada a exclusão de um título!"));
        return;
    }
    // Status is checked before the question, so the user is not asked to confirm something that
    // would then be refused.
    if (!Aguardando_Envio(QStringLiteral("Borderô em status que impede a exclusão de títulos!")))
        return;
    if (vx::confirm(QStringLiteral("Deseja excluir o título selecionado?")))
        Excluir_Bordero_Item(true);
}

void TfrmFI_Bordero::Excluir_Bordero()
{
    // The same command without an item number concerns the borderô as a whole.
    Excluir_Bordero_Item(false);
}

// Sends one command for both kinds of deletion: with id_bordero_item it names a single title,
// without it the entire borderô. The status is tested here as well, because Excluir_Bordero
// arrives without the checks made in ExcluirTituloClick.
void TfrmFI_Bordero::Excluir_Bordero_Item(bool Apenas_Item)
{
    if (!Aguardando_Envio(QStringLiteral("Borderô em status que impede sua exclusão!")))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("excluir_fi_bordero"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_bordero"), QString::number(Inteiro("ID_Bordero")));
    if (Apenas_Item) {
        // Leaving at this point matters: without an item the command would carry only the
        // borderô's number and so ask for all of it to be deleted.
        if (cdsFI_Bordero_Item.isEmpty())
            return;
        Adicionar_Elemento_XML(comando, QStringLiteral("id_bordero_item"),
                               QString::number(cdsFI_Bordero_Item.fieldByName(QStringLiteral("ID_Bordero_Item"))->asInteger()));
    }
    if (const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFI, comando); !resposta.Aceito())
        vx::information(resposta.Recusa);
    // The list is reread after a refusal too, so the screen shows what the server really holds.
    Refresh_FI_Bordero(false);
}

// ---- Remittance ----

bool TfrmFI_Bordero::Verificar_Status_dos_Titulos()
{
    // Each title's status is read from the database, not from the grid, which may be older. The
    // loop goes on after a failure, so the user gets a message for every title in the way and not
    // just the first. With the item list closed there is nothing to object to and the result is
    // true.
    bool ok = true;
    if (!cdsFI_Bordero_Item.active())
        return ok;
    for (cdsFI_Bordero_Item.first(); !cdsFI_Bordero_Item.eof(); cdsFI_Bordero_Item.next()) {
        const Vetor_Dinamico_Padrao titulo = Select_Generico_Linha_SFI(
            QStringLiteral("Select FI_Numero_Titulo, FI_Parcela_Titulo, ID_Status_Titulo From FI_Titulo Where ID_Titulo = ") +
            vx::sqlNumber(cdsFI_Bordero_Item.fieldByName(QStringLiteral("ID_Titulo"))->asInteger()));
        if (titulo.value(2).trimmed().toInt() == vx::domain::Status_Titulo::Ativo)
            continue;
        // The parcel is padded to two digits: title 123 with parcel 1 is reported as "123/01".
        const QString numero = titulo.value(0).trimmed() + QLatin1Char('/') + titulo.value(1).trimmed().rightJustified(2, QLatin1Char('0'));
        vx::information(QStringLiteral("O Título ") + numero + QStringLiteral(" não pode ser Remetido, \rVerifique o Status do mesmo"));
        ok = false;
    }
    // The loop ends past the last row, so the cursor is put back on the first.
    if (!cdsFI_Bordero_Item.isEmpty())
        cdsFI_Bordero_Item.first();
    return ok;
}

QString TfrmFI_Bordero::Sugere_Nome_Arquivo_Remessa()
{
    // The name depends on company, account and layout species, all taken from the current header.
    return sdNome_Sugerido_Arquivo_Remessa.Sugere_Nome_Arquivo_Remessa(this, QLatin1Char('B'), int(Inteiro("ID_Empresa")), int(Inteiro("ID_Conta")),
                                                                       int(Inteiro("ID_Especie_Banco_Layout")));
}

void TfrmFI_Bordero::btnRemeterClick()
{
    if (!Aguardando_Remessa())
        return;
    // The first of two checks; it spares the user the question and the choice of a file when a
    // title already stands in the way.
    if (!Verificar_Status_dos_Titulos())
        return;
    if (!vx::confirm(QStringLiteral("Deseja remeter este borderô?")))
        return;
    TRemessa_do_Bordero remessa;
    remessa.Numero_do_Bordero = int(Inteiro("ID_Bordero"));
    remessa.Mensagem_de_Erro = QStringLiteral("Erro no processamento do Borderô, verifique");
    // Accounts exempt from files skip this step and the remittance goes out without a file name.
    // For the others, giving up the choice of a file ends the remittance before any command is
    // sent.
    if (!regras_bordero::Conta_sem_Arquivo(Retornar_Grupo_da_Conta())) {
        if (!Escolher_Arquivo_de_Remessa())
            return;
        remessa.Arquivo = Nome_Sugerido_Arquivo_Remessa = Nome_Sugerido_Arquivo_Remessa.trimmed();
    }
    // The second check is handed over to run just before the command. Time passes while the user
    // confirms and picks a file, and a title may have changed its status in between.
    remessa.Conferir_antes_do_Comando = [this] { return Verificar_Status_dos_Titulos(); };
    const std::optional<int> movimento =
        Remeter_Bordero(this, remessa, Comando_de_Remessa(QStringLiteral("remeter_fi_bordero"), QStringLiteral("id_bordero"), remessa.Numero_do_Bordero));
    // No value means there is no movement to show; the refresh below happens in either case.
    if (movimento)
        Visualizar_Movimento_do_Bordero(this, *movimento);
    Refresh_FI_Bordero(false);
}

// Writes the file of a remitted borderô again without sending a remittance command, so no new
// movement is created here. The movement shown at the end is the one already recorded in the
// header, and it appears only if the file was produced.
void TfrmFI_Bordero::btnRefazer_RemessaClick()
{
    if (!Registro_Atual())
        return;
    if (!vx::confirm(QStringLiteral("Favor verificar vencimentos dos títulos de forma que\r o Banco tenha tempo hábil para efetuar a cobrança. Continuar?")))
        return;
    if (!Escolher_Arquivo_de_Remessa())
        return;
    if (Gerar_Arquivo_de_Remessa(this, int(Inteiro("ID_Bordero")), Nome_Sugerido_Arquivo_Remessa, false))
        Visualizar_Movimento_do_Bordero(this, int(Inteiro("ID_Movimento_Gerado")));
}

// ---- Cancellation ----

bool TfrmFI_Bordero::Verificar_Titulos_Fora_do_Banco()
{
    // Counts the borderô's titles whose company or account now differs from the header's. For a
    // borderô on account 20 with three titles, one of them moved to account 35, the count is 1 and
    // the result true; 0 means that none has moved.
    return Select_Generico_Valor_SFI(QStringLiteral("Select Count(*) From FI_Titulo A, FI_Bordero_Item B, FI_Bordero C"
                                                    "  Where B.ID_Titulo = A.ID_Titulo and C.ID_Bordero = B.ID_Bordero and B.ID_Bordero = %1"
                                                    "    and (A.ID_Empresa_Conta <> C.ID_Empresa or A.ID_Conta <> C.ID_Conta)")
                                         .arg(vx::sqlNumber(Inteiro("ID_Bordero"))))
               .trimmed()
               .toInt() > 0;
}

void TfrmFI_Bordero::btnCancelar_BorderoClick()
{
    // No value means the cancellation was given up or not allowed, and nothing is sent.
    const std::optional<QString> motivo = Motivo_do_Cancelamento_do_Bordero();
    if (!motivo)
        return;
    const QDomDocument comando = Comando_de_Cancelamento(QStringLiteral("cancelar_fi_bordero"), QStringLiteral("id_bordero"), Inteiro("ID_Bordero"), *motivo);
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFI, comando);
    // An empty answer carries neither a movement nor a refusal, so the method ends without a
    // message or refresh.
    if (resposta.Texto.trimmed().isEmpty())
        return;
    frmMain->Resultado_XML = resposta.Xml;
    // Success is judged by the movement number in the answer: above 0 the cancelling movement is
    // shown. Otherwise the server's own reason comes first, if it gave one, followed by the
    // general message.
    if (const int movimento = Movimento_da_Resposta(resposta.Xml); movimento > 0) {
        Visualizar_Movimento_do_Bordero(this, movimento);
    } else {
        if (!resposta.Recusa.isEmpty())
            vx::information(resposta.Recusa);
        vx::information(QStringLiteral("Erro no cancelamento do Borderô, verifique"));
    }
    // Reached after success and refusal alike, so status, amounts and buttons follow the server's
    // state.
    Refresh_FI_Bordero(false);
}

void registerWindows_UfrmFI_Bordero()
{
    // Other windows open this one by the registered name, so it must stay equal to the string they
    // use.
    vx::registerWindow<TfrmFI_Bordero>(QStringLiteral("TfrmFI_Bordero"));
}
