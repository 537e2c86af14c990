/*
 * Records the lots that arrive on one supplier invoice. The user picks a gate entry and a
 * supplier, then types date or series and the number; Verificar_Nota_Fiscal decides whether the
 * invoice is new, can be restored or is refused. Items are sent to the server as XML commands as
 * soon as their dialog is confirmed, and the grid is read again afterwards. Saving therefore only
 * settles the notice about missing certificates and clears the window, while leaving without
 * saving sends commands that undo the lots. The bool flags carry what happened to the invoice
 * between these steps.
 */
#include "client/stock/UfrmCE_Lote.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UfrmCE_Inclui_Item.h"
#include "client/stock/UrptCE_Emissao_Registro_Entrada.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>

#include <stdexcept>

namespace {

const QString kPreenchaCorretamente = QStringLiteral("Preencha corretamente os campos!");

QString campoTexto(const vx::ClientDataSet &ds, const char *nome)
{
    return ds.fieldByName(QString::fromLatin1(nome))->asString();
}

int campoInteiro(const vx::ClientDataSet &ds, const char *nome)
{
    return int(ds.fieldByName(QString::fromLatin1(nome))->asInteger());
}

void elemento(QDomDocument &comando, const char *nome, const QString &valor)
{
    Adicionar_Elemento_XML(comando, QString::fromLatin1(nome), valor);
}

void elemento(QDomDocument &comando, const char *nome, qint64 valor) { elemento(comando, nome, QString::number(valor)); }

// The seven dimensions of the item dialog, in the commands' order.
void medidasDoItem(QDomDocument &comando, const TfrmCE_Inclui_Item &item)
{
    // Inclusion and alteration share this list, so both commands carry the same seven elements. A
    // dimension is sent whatever its value, zero included.
    const std::pair<const char *, vx::DBCalcEdit *> medidas[] = {
        {"espessura_lote", item.edtEspessura}, {"largura_lote", item.edtLargura}, {"comprimento_lote", item.edtComprimento},
        {"base_lote", item.edtBase},           {"aba_lote", item.edtAba},         {"abinha_lote", item.edtAbinha},
        {"diametro_lote", item.edtDiametro}};
    for (const auto &[nome, edit] : medidas)
        elemento(comando, nome, vx::floatToStr(edit->value()));
}

QString revestimentoDoItem(const TfrmCE_Inclui_Item &item)
{
    // A null key becomes empty text and the element is still sent, unlike the protective type,
    // which the commands leave out when it is 0.
    const vx::Value chave = item.dblkpCQ_Tipo_Revestimento->keyValue();
    return chave.isNull() ? QString() : chave.toString().trimmed();
}

// The protective type chosen in the item dialog; 0 when none.
qint64 protetivoDoItem(const TfrmCE_Inclui_Item &item)
{
    const vx::Value chave = item.dblkpCE_Tipo_Protetivo->keyValue();
    return chave.isNull() ? 0 : chave.toInt();
}

QString certificadoDoItem(const TfrmCE_Inclui_Item &item)
{
    // Works by position: index 0 stands for "S" and any other for "N", matching the index
    // dbgCE_LoteDblClick sets. Reordering the combo's entries would swap the answers in the
    // alteration command.
    return item.cboCertificado->currentIndex() == 0 ? QStringLiteral("S") : QStringLiteral("N");
}

// The notice's lines end with a carriage return alone.
const QString kCR = QStringLiteral("\r");

// A control of a window opened by name, found by its component name.
template <class W>
W *componente(QWidget &janela, const char *nome)
{
    W *controle = janela.findChild<W *>(QString::fromLatin1(nome));
    // Windows opened by name are known here only through their component names, so a renamed or
    // retyped control shows up as this error, naming window and control, and not as a null pointer
    // used later.
    if (!controle)
        throw std::logic_error(janela.objectName().toStdString() + " has no " + nome);
    return controle;
}

} // namespace

TfrmCE_Lote::TfrmCE_Lote(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Lote"));
    setWindowTitle(QStringLiteral("Recebimento Inicial de Notas Fiscais"));
    // No system menu: the only way out is "Sair".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(980, 520);
    cdsCE_Lote.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Lote"));
    cdsCE_Lote.setColumnLabels({{"ID_Empresa", "Empresa"}, {"Serie_Lote", "Série do Lote"}, {"ID_Lote", "Número do Lote"}});
    dsCE_Lote.setDataSet(&cdsCE_Lote);
    // The grid only displays. Changes go through the item dialog and a server command, after which
    // the lines are read again.
    dsCE_Lote.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto cabecalho = form.row();
    edtPlaca = cabecalho.field<QLineEdit>(QStringLiteral("Placa"), QStringLiteral("edtPlaca"));
    edtPlaca->setReadOnly(true);
    btnProcura_PT_Entrada_Saida = cabecalho.button(QStringLiteral("btnProcura_PT_Entrada_Saida"), QStringLiteral("..."),
                                                   [this] { btnProcura_PT_Entrada_SaidaClick(); });
    edtRazao_Social = cabecalho.field<QLineEdit>(QStringLiteral("Razão Social"), QStringLiteral("edtRazao_Social"));
    edtRazao_Social->setEnabled(false);
    // textChanged also fires for setText, so the name btnBuscarClick writes into this disabled
    // edit is enough to open the series field.
    connect(edtRazao_Social, &QLineEdit::textChanged, this, [this] { vx::guarded([this] { edtRazao_SocialChange(); }); });
    btnBuscar = cabecalho.button(QStringLiteral("btnBuscar"), QStringLiteral("..."), [this] { btnBuscarClick(); });

    auto nota = form.row();
    edtData_Emissao_NF = nota.field(QStringLiteral("Emissão"), QStringLiteral("edtData_Emissao_NF"), new vx::DBDateEdit);
    // Date and series share one handler because either of them is enough to open the number field.
    edtData_Emissao_NF->onChange = [this] { edtSerieChange(); };
    edtSerie = nota.field<QLineEdit>(QStringLiteral("Série"), QStringLiteral("edtSerie"));
    edtSerie->setMaxLength(5);
    edtSerie->setEnabled(false);
    connect(edtSerie, &QLineEdit::textChanged, this, [this] { vx::guarded([this] { edtSerieChange(); }); });
    connect(edtSerie, &QLineEdit::editingFinished, this, [this] { vx::guarded([this] { edtSerieExit(); }); });
    edtNumero = nota.field<QLineEdit>(QStringLiteral("Número"), QStringLiteral("edtNumero"));
    // Whole numbers only: a typed comma (or anything else) is discarded.
    edtNumero->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edtNumero));
    // Nine digits at most keep the number within an int: 999999999 is below 2147483647, so the int
    // casts made when it is passed on lose nothing.
    edtNumero->setMaxLength(9);
    edtNumero->setEnabled(false);
    connect(edtNumero, &QLineEdit::editingFinished, this, [this] { vx::guarded([this] { edtNumeroExit(); }); });
    nota.stretch();

    dbgCE_Lote = form.add(QStringLiteral("dbgCE_Lote"), new vx::DBGrid(&dsCE_Lote), QStringLiteral("Lotes"));
    dbgCE_Lote->setReadOnly(true);
    dbgCE_Lote->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgCE_Lote->setColumns({
        {QStringLiteral("Numero_de_Lote"), QStringLiteral("Lote")},
        {QStringLiteral("Descricao_Produto"), QStringLiteral("Descrição")},
        {QStringLiteral("Quantidade_Lote"), QStringLiteral("Quantidade"), 0, true, {}, QStringLiteral("#0.000")},
        {QStringLiteral("Codigo_Unidade"), QStringLiteral("Unidade")},
        {QStringLiteral("Certificado_Acompanha"), QStringLiteral("Certificado")},
        {QStringLiteral("Numero_Lote_Fornecedor"), QStringLiteral("Lote Fornecedor")},
        {QStringLiteral("ID_Pedido_Compra"), QStringLiteral("Ped. Compra")},
        {QStringLiteral("ID_Pedido_Compra_Item"), QStringLiteral("Item PC")},
        {QStringLiteral("Proprietario_Lote"), QStringLiteral("Proprietário")},
    });
    dbgCE_Lote->onDoubleClick = [this] { vx::guarded([this] { dbgCE_LoteDblClick(); }); };
    dbgCE_Lote->onTitleClick = [this](vx::Field *campo) { dbgCE_LoteTitleClick(campo); };

    auto botoes = form.row();
    btnAdicionar = botoes.button(QStringLiteral("btnAdicionar"), QStringLiteral("&Adicionar Item"), [this] { btnAdicionarClick(); });
    btnExcluir = botoes.button(QStringLiteral("btnExcluir"), QStringLiteral("&Excluir Item"), [this] { btnExcluirClick(); });
    btnImprimir_Etiquetas =
        botoes.button(QStringLiteral("btnImprimir_Etiquetas"), QStringLiteral("Etiquetas"), [this] { btnImprimir_EtiquetasClick(); });
    vx::setHint(btnImprimir_Etiquetas, QStringLiteral("Emitir Etiquetas"));
    btnImprimir_Registro_de_Entrada = botoes.button(QStringLiteral("btnImprimir_Registro_de_Entrada"), QStringLiteral("Emitir Registro de Entrada"),
                                                    [this] { btnImprimir_Registro_de_EntradaClick(); });
    vx::setHint(btnImprimir_Registro_de_Entrada, QStringLiteral("Emitir Etiquetas"));
    botoes.stretch();
    btnGravar = botoes.button(QStringLiteral("btnGravar"), QStringLiteral("&Gravar"), [this] { btnGravarClick(); });
    btnSair = botoes.button(QStringLiteral("btnSair"), QStringLiteral("&Sair"), [this] { btnSairClick(); });
    // Adicionar and Excluir open once Verificar_Nota_Fiscal has accepted the invoice; Gravar opens
    // with a restored invoice or after an item has been handled.
    btnAdicionar->setEnabled(false);
    btnExcluir->setEnabled(false);
    btnGravar->setEnabled(false);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter typed in an edit
    // could press it.
    btnAdicionar->setAutoDefault(false);

    FormCreate();
}

// Runs at the end of the constructor because refreshing the grid reads the edits and needs the
// data set bound. With no number typed yet, the grid opens with its columns and no lines.
void TfrmCE_Lote::FormCreate()
{
    Inicializar_Indicadores();
    Atualizar_Grade_de_Lotes();
}

// QDialog sends Escape and the close event through reject(), so holding it back here blocks both
// until btnSairClick sets saindo_.
void TfrmCE_Lote::reject()
{
    // Escape and the window manager's close do nothing: leaving goes through "Sair".
    if (saindo_)
        QDialog::reject();
}

// Puts the state back to "no invoice in hand". It serves the start and the clearing after a save;
// ID_PT_Entrada_Saida is deliberately outside it, since the gate entry outlives one invoice.
void TfrmCE_Lote::Inicializar_Indicadores()
{
    // No mail record stands behind this flag: Verificar_Nota_Fiscal infers it from a restored lot
    // marked "N".
    boolEMail_Enviado_Anteriormente = false;
    boolRestauracao_de_Recebimento = false;
    boolInclusao_Efetuada = false;
    boolAlteracao_Efetuada = false;
    boolExclusao_Efetuada = false;
    ID_Terceiro = 0;
}

// ---------------------------------------------------------------- the lot grid

QDateTime TfrmCE_Lote::Data_Emissao() const
{
    // The date alone at midnight, or a null QDateTime when the field is empty, so that callers can
    // tell "no date" from a real one.
    return edtData_Emissao_NF->isEmpty() ? QDateTime() : QDateTime(edtData_Emissao_NF->date(), QTime(0, 0));
}

// Text that is no number, empty included, gives 0, which the checks of this window treat as no
// invoice.
qint64 TfrmCE_Lote::Numero_Nota_Fiscal() const { return vx::strToIntDef(edtNumero->text().trimmed(), 0); }

// The active test comes first because Preparar_Nova_Nota_Fiscal closes the data set, and the grid
// then counts as empty.
bool TfrmCE_Lote::Grade_com_Linhas() { return cdsCE_Lote.active() && !cdsCE_Lote.isEmpty(); }

// Reads the lots of the invoice in the header: company, supplier and number are fixed conditions,
// series and date depend on what was typed. It is called after each command, so the grid shows
// what the server holds and not what the dialog sent.
void TfrmCE_Lote::Atualizar_Grade_de_Lotes()
{
    const QString numero = edtNumero->text().trimmed();
    // Numero_de_Lote joins the series and the number filled to six digits: series A with lot 42
    // gives A000042, while lot 1234567 gives A1234567, which Right(..., 6) alone would cut to
    // 234567. The lot's own description wins over the product's, and the left join keeps a lot
    // whose product is not found.
    QString sentenca =
        QStringLiteral("Select A.ID_Empresa, A.Serie_Lote, A.ID_Lote, A.ID_Produto_Inicial, A.ID_Qualid_Material, A.Certif_Qualid_Acompanha,"
                       " A.Numero_Lote_Fornecedor, A.Data_Entrada_Lote, A.ID_Pedido_Compra, A.ID_Pedido_Compra_Item, A.Quantidade_Lote,"
                       " A.ID_Operacao_Entrada, IsNull(A.Descricao_Lote, B.Descricao_Produto) As Descricao_Produto, B.Codigo_Unidade,"
                       // A number longer than six digits stays whole.
                       " RTrim(A.Serie_Lote) + Case When Len(Cast(A.ID_Lote As VarChar(10))) > 6 Then Cast(A.ID_Lote As VarChar(10))"
                       "   Else Right('00000' + Cast(A.ID_Lote As VarChar(10)), 6) End As Numero_de_Lote,"
                       " Case A.Certif_Qualid_Acompanha When 'S' Then 'Sim' When 'N' Then 'Não' Else A.Certif_Qualid_Acompanha End"
                       "   As Certificado_Acompanha,"
                       " A.ID_PT_Entrada_Saida, A.Proprietario_Lote, A.ID_Fornecedor, A.Volume_da_Usina_Mat_Terceiros"
                       "  From CE_Lote A Left Join CE_Produto B On B.ID_Produto = A.ID_Produto_Inicial"
                       "  Where A.ID_Empresa = %1    and A.ID_Fornecedor = %2    and A.Nota_Fiscal_Recebimento = %3")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Terceiro), vx::sqlNumber(numero.isEmpty() ? 0 : Numero_Nota_Fiscal()));
    const QString serie = edtSerie->text().trimmed();
    // With no series typed, the select asks for lots stored without one, as null or as blanks, and
    // does not take lots of every series with that number.
    if (!serie.isEmpty())
        sentenca += QStringLiteral("    and A.Serie_NF_Recebimento = ") + vx::sqlText(serie);
    else
        sentenca += QStringLiteral("    and (A.Serie_NF_Recebimento Is Null or LTrim(RTrim(A.Serie_NF_Recebimento)) = '')");
    // The date narrows the select only when given, because an invoice may be identified by its
    // series alone.
    if (!edtData_Emissao_NF->isEmpty())
        sentenca += QStringLiteral("    and A.Data_Emissao_NF_Recebimento = ") + vx::sqlDate(edtData_Emissao_NF->date());
    // Contradicts the company condition above, so that a missing number opens the data set with
    // its columns but without lines.
    if (numero.isEmpty())
        sentenca += QStringLiteral("    and A.ID_Empresa = 0");
    sentenca += QStringLiteral("  Order By A.ID_Lote");
    Reabrir_Tabela(cdsCE_Lote, sentenca);

    // Once lots exist, their gate entry is the invoice's: it is read from the first lot, replaces
    // the one chosen before, and the search button is locked so the two cannot drift apart.
    // Limpar_Recebimento unlocks it.
    if (Grade_com_Linhas()) {
        btnProcura_PT_Entrada_Saida->setEnabled(false);
        cdsCE_Lote.first();
        ID_PT_Entrada_Saida = campoInteiro(cdsCE_Lote, "ID_PT_Entrada_Saida");
        // The plate is not stored with the lot; it is reached from the gate entry through its
        // truck.
        edtPlaca->setText(Select_Generico_Valor_SCE(
            QStringLiteral("Select B.Placa  From PT_Entrada_Saida A, PG_Caminhao B  Where B.ID_Caminhao = A.ID_Caminhao"
                           "    and A.ID_PT_Entrada_Saida = ")
            + vx::sqlNumber(ID_PT_Entrada_Saida)));
    }
}

void TfrmCE_Lote::dbgCE_LoteTitleClick(vx::Field *Campo) { vx::DBGrid::sortByField(Campo); }

// ---------------------------------------------------------------- the header

void TfrmCE_Lote::Preparar_Nova_Nota_Fiscal()
{
    // Runs when gate entry and supplier are both known. The lines on screen belong to the former
    // header, so the data set is closed, which also makes Grade_com_Linhas false until the next
    // invoice is checked.
    cdsCE_Lote.close();
    edtSerie->clear();
    edtNumero->clear();
    edtSerie->setEnabled(true);
    edtData_Emissao_NF->setFocus();
}

void TfrmCE_Lote::btnProcura_PT_Entrada_SaidaClick()
{
    // The search window is opened by its registered name and spoken to through properties: the
    // first function sets its options, the second reads what was chosen.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_PT_Entrada_Saida"), this, [](QWidget &procura) { procura.setProperty("Processo_de_Descarga", true); },
        [this](QWidget &procura) {
            const int entrada = procura.property("ID_PT_Entrada_Saida").toInt();
            // No entry chosen leaves the former gate entry and plate as they were.
            if (entrada <= 0)
                return;
            ID_PT_Entrada_Saida = entrada;
            edtPlaca->setText(procura.property("Placa").toString().toUpper());
        });
    if (ID_Terceiro > 0 && ID_PT_Entrada_Saida > 0)
        Preparar_Nova_Nota_Fiscal();
}

void TfrmCE_Lote::btnBuscarClick()
{
    // Tells a real choice from a closed search, so that closing it keeps the invoice already
    // typed. It is captured by reference and read right after open, which relies on open returning
    // only when the window is done.
    bool escolhido = false;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &procura) {
            procura.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            procura.setProperty("Obrigatorio_Filtro_Por_CNPJ", true);
        },
        [&](QWidget &procura) {
            const int terceiro = procura.property("ID_Terceiro_Selecionado").toInt();
            if (terceiro <= 0)
                return;
            escolhido = true;
            ID_Terceiro = terceiro;
            edtRazao_Social->setText(procura.property("Razao_Social_Terceiro_Selecionado").toString());
        });
    if (escolhido && ID_PT_Entrada_Saida > 0)
        Preparar_Nova_Nota_Fiscal();
}

// First link of the chain that opens the header: supplier, then series, then number. These
// handlers only enable; disabling is left to Limpar_Recebimento.
void TfrmCE_Lote::edtRazao_SocialChange()
{
    if (!edtRazao_Social->text().trimmed().isEmpty())
        edtSerie->setEnabled(true);
}

void TfrmCE_Lote::edtSerieChange()
{
    if (!edtSerie->text().trimmed().isEmpty() || !edtData_Emissao_NF->isEmpty())
        edtNumero->setEnabled(true);
}

// Covers a series corrected after the number was typed: the invoice is now another one and has to
// be checked again. With the number still empty nothing happens here, and edtNumeroExit makes the
// check later.
void TfrmCE_Lote::edtSerieExit()
{
    const QString numero = edtNumero->text().trimmed();
    if ((!edtSerie->text().trimmed().isEmpty() || !edtData_Emissao_NF->isEmpty()) && !numero.isEmpty() && numero != QLatin1String("0")
        && Numero_Nota_Fiscal() > 0 && ID_PT_Entrada_Saida > 0) {
        Verificar_Nota_Fiscal();
        btnAdicionar->setFocus();
    }
}

void TfrmCE_Lote::edtNumeroExit() { Verificar_Nota_Fiscal(); }

// Drops the invoice but keeps supplier and gate entry, so the user can go straight on to another
// invoice of the same delivery.
void TfrmCE_Lote::Limpar_Nota_Fiscal()
{
    edtSerie->clear();
    edtNumero->clear();
    edtData_Emissao_NF->clearDate();
    edtData_Emissao_NF->setFocus();
}

void TfrmCE_Lote::Verificar_Nota_Fiscal()
{
    // Returns without a message, because this runs whenever the number field is left and a header
    // still being filled in is no error. Number 4711 with a date but no series passes; without
    // both it waits.
    if (!(Numero_Nota_Fiscal() > 0 && (!edtSerie->text().trimmed().isEmpty() || !edtData_Emissao_NF->isEmpty()) && ID_PT_Entrada_Saida > 0))
        return;
    boolRestauracao_de_Recebimento = false;
    const int empresa = frmMain->Empresa_Atual;
    const QString serie = edtSerie->text().trimmed();
    const QString numero = edtNumero->text().trimmed();
    // Two separate questions: whether lots were already entered here for the invoice, and whether
    // the full receipt was already made. Together they choose between new, restored and refused.
    const bool lotes = Verificar_Nota_Fiscal_CE_Lote(ID_Terceiro, empresa, serie, numero, Data_Emissao());
    const bool recebimento = Verificar_Nota_Fiscal_CO_Recebimento(ID_Terceiro, empresa, serie, numero, Data_Emissao());

    if (edtRazao_Social->text().trimmed().isEmpty() || Numero_Nota_Fiscal() <= 0) {
        vx::information(kPreenchaCorretamente);
        Limpar_Nota_Fiscal();
    } else if (!lotes && !recebimento) {
        // A new invoice: the grid opens empty and items may be added. Gravar stays as it is until
        // an item has been handled.
        Atualizar_Grade_de_Lotes();
        btnAdicionar->setEnabled(true);
        btnExcluir->setEnabled(true);
    } else if (recebimento) {
        // Tested before the lots, so an invoice with a receipt is refused even when its lots are
        // found as well.
        vx::information(
            QStringLiteral("Já efetuado o Recebimento da Nota Fiscal. Alteração somente permitida no Recebimento de Materiais!"));
        Limpar_Nota_Fiscal();
    } else if (vx::confirm(QStringLiteral("Nota fiscal encontrada! Deseja restaurar a mesma?"))) {
        // From here on btnSairClick refuses to leave while lots remain, and removing the last lot
        // asks a second time.
        boolRestauracao_de_Recebimento = true;
        Atualizar_Grade_de_Lotes();
        // One lot without certificate is enough. With lots S, S and N the flag is set, so a later
        // change to this invoice calls for a new notice that replaces the former one.
        for (cdsCE_Lote.first(); !cdsCE_Lote.eof(); cdsCE_Lote.next())
            if (campoTexto(cdsCE_Lote, "Certif_Qualid_Acompanha").trimmed() == QLatin1String("N"))
                boolEMail_Enviado_Anteriormente = true;
        // The loop ends past the last line, while double click and Excluir work on the current
        // one.
        cdsCE_Lote.first();
        btnAdicionar->setEnabled(true);
        btnExcluir->setEnabled(true);
        btnGravar->setEnabled(true);
    } else {
        Limpar_Nota_Fiscal();
    }
}

// ---------------------------------------------------------------- lot commands

void TfrmCE_Lote::Enviar_Comando_Lote(const QDomDocument &Comando, bool Mostrar_Resposta)
{
    // A refusal is shown and kept in Resultado_XML but not reported back, so callers carry on the
    // same way after success and failure and rely on reading the grid again.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, Comando);
    if (!resposta.Aceito()) {
        frmMain->Resultado_XML = resposta.Xml;
        vx::information(resposta.Recusa);
    } else if (Mostrar_Resposta && !resposta.Texto.trimmed().isEmpty()) {
        // Anything but the empty reply of a created lot is told as the server wrote it.
        vx::information(resposta.Texto.trimmed());
    }
}

// The invoice data come from this window and the item data from the dialog. The supplier in
// particular is the one of the header, which keeps the lots of the invoice under one supplier.
QDomDocument TfrmCE_Lote::Comando_Inclusao(const TfrmCE_Inclui_Item &Item) const
{
    QDomDocument c;
    Criar_Raiz_XML(c, QStringLiteral("inserir_nota_fiscal_ce_lote"));
    elemento(c, "id_empresa", frmMain->Empresa_Atual);
    elemento(c, "tipo_operacao_entrada_saida", Item.cbTipo_Operacao->keyValue().toInt());
    elemento(c, "id_produto_inicial", Item.ID_Produto_Inicial);
    elemento(c, "id_qualid_material", Item.ID_Qualidade_Produto);
    elemento(c, "certif_qualid_acompanha", Item.cboCertificado->currentText() == QLatin1String("Sim") ? QStringLiteral("S") : QStringLiteral("N"));
    elemento(c, "id_fornecedor", ID_Terceiro);
    elemento(c, "serie_nf_recebimento", edtSerie->text().trimmed());
    elemento(c, "nota_fiscal_recebimento", edtNumero->text().trimmed());
    elemento(c, "numero_lote_fornecedor", Item.edtLote_Fornecedor->text().trimmed());
    elemento(c, "quantidade_lote", vx::floatToStr(Item.edtQuantidade->value()));
    elemento(c, "id_resp_entrada_lote", frmMain->Entidade_Atual);
    medidasDoItem(c, Item);
    elemento(c, "descricao_lote", Item.edtDescr_Lote->text());
    elemento(c, "descr_compl_lote", Item.edtDescr_Compl_Lote->text());
    elemento(c, "observacao_lote", Item.edtObservacao_Lote->text());
    elemento(c, "cod_tipo_revestimento", revestimentoDoItem(Item));
    // An absent element stands for no protective type; 0 is not sent as if it were an id.
    if (protetivoDoItem(Item) > 0)
        elemento(c, "id_tipo_protetivo", protetivoDoItem(Item));
    elemento(c, "id_pt_entrada_saida", ID_PT_Entrada_Saida);
    elemento(c, "id_proprietario_do_lote", Item.ID_Proprietario_do_Lote);
    elemento(c, "volume_da_usina_mat_terceiros", Item.edtVolume_da_Usina_Mat_Terceiros->text().trimmed());
    // An existing lot by its series and number as the dialog holds them, never read back from
    // the lot text (a seven-digit number would lose its last digit).
    if (!Item.edtLote->text().trimmed().isEmpty()) {
        elemento(c, "serie_lote", Item.Serie_Lote);
        elemento(c, "id_lote", Item.ID_Lote);
    }
    // The order and its item travel as a pair, and only when the item was tied to a purchase
    // order.
    if (Item.ID_Pedido_Compra >= 1) {
        elemento(c, "id_pedido_compra", Item.ID_Pedido_Compra);
        elemento(c, "id_pedido_compra_item", Item.ID_Pedido_Compra_Item);
    }
    elemento(c, "data_emissao_nf_recebimento", vx::dateToStr(edtData_Emissao_NF->date()));
    return c;
}

// The lot's key is taken from the current grid line and not from the dialog, so the data set must
// not move or be read again between opening the dialog and building this command.
QDomDocument TfrmCE_Lote::Comando_Alteracao(const TfrmCE_Inclui_Item &Item) const
{
    QDomDocument c;
    Criar_Raiz_XML(c, QStringLiteral("alterar_item_ce_lote"));
    elemento(c, "id_empresa", campoInteiro(cdsCE_Lote, "ID_Empresa"));
    elemento(c, "id_operacao_entrada", Item.cbTipo_Operacao->keyValue().toInt());
    elemento(c, "serie_lote", campoTexto(cdsCE_Lote, "Serie_Lote").trimmed());
    elemento(c, "id_lote", campoInteiro(cdsCE_Lote, "ID_Lote"));
    elemento(c, "id_produto", Item.ID_Produto_Inicial);
    elemento(c, "quantidade_lote", vx::floatToStr(Item.edtQuantidade->value()));
    elemento(c, "numero_lote_fornecedor", Item.edtLote_Fornecedor->text().trimmed());
    elemento(c, "certif_qualid_acompanha", certificadoDoItem(Item));
    medidasDoItem(c, Item);
    elemento(c, "descricao_lote", Item.edtDescr_Lote->text());
    elemento(c, "descr_compl_lote", Item.edtDescr_Compl_Lote->text());
    elemento(c, "observacao_lote", Item.edtObservacao_Lote->text());
    elemento(c, "id_pedido_compra", Item.ID_Pedido_Compra);
    elemento(c, "id_pedido_compra_item", Item.ID_Pedido_Compra_Item);
    elemento(c, "id_proprietario_do_lote", Item.ID_Proprietario_do_Lote);
    elemento(c, "volume_da_usina_mat_terceiros", Item.edtVolume_da_Usina_Mat_Terceiros->text().trimmed());
    elemento(c, "cod_tipo_revestimento", revestimentoDoItem(Item));
    if (protetivoDoItem(Item) > 0)
        elemento(c, "id_tipo_protetivo", protetivoDoItem(Item));
    return c;
}

void TfrmCE_Lote::btnAdicionarClick()
{
    // An empty or invalid date stops with the conversion error.
    const QDate emissao = edtData_Emissao_NF->isEmpty() ? vx::strToDate(edtData_Emissao_NF->text()) : edtData_Emissao_NF->date();
    // The date counts from midnight, so an invoice issued today passes at any hour, and one dated
    // tomorrow is refused.
    if (QDateTime(emissao, QTime(0, 0)) > vx::now()) {
        vx::information(QStringLiteral("Impossível Receber uma NF com data de emissão posterior a data atual"));
        return;
    }
    // Compares years only: during 2030 an invoice of January 2028 is accepted and one of December
    // 2027 is refused.
    if (emissao.year() < vx::today().year() - 2) {
        vx::information(QStringLiteral("Impossível Receber uma Nota Fiscal do ano de ") + QString::number(emissao.year()));
        return;
    }
    TfrmCE_Inclui_Item item(this);
    item.Razao_Social_Fornecedor = edtRazao_Social->text();
    item.ID_Fornecedor = ID_Terceiro;
    item.Serie_NF_Recebimento = edtSerie->text();
    item.Nota_Fiscal_Recebimento = int(Numero_Nota_Fiscal());
    item.Data_Emissao_NF_Recebimento = emissao;
    // The order of the current line goes along to the dialog; 0 says that no lot has been received
    // yet.
    item.ID_Ped_Compra_Recebido = Grade_com_Linhas() ? campoInteiro(cdsCE_Lote, "ID_Pedido_Compra") : 0;
    vx::showModal(item);
    // A dialog closed without confirming sends nothing. Here the server's reply is shown, since an
    // inclusion may have something to tell even when accepted.
    if (item.boolGravacao_Efetuada)
        Enviar_Comando_Lote(Comando_Inclusao(item), true);
    Atualizar_Grade_de_Lotes();
    btnGravar->setEnabled(true);
    boolInclusao_Efetuada = true;
}

void TfrmCE_Lote::dbgCE_LoteDblClick()
{
    if (!Grade_com_Linhas())
        return;
    // The dialog starts from the current line, so what the user leaves untouched goes back to the
    // server with the values it already had.
    TfrmCE_Inclui_Item item(this);
    item.btnConfirmar->setText(QStringLiteral("Alterar"));
    item.ID_Produto_Inicial = campoInteiro(cdsCE_Lote, "ID_Produto_Inicial");
    item.ID_Entrada_Saida = campoInteiro(cdsCE_Lote, "ID_Operacao_Entrada");
    item.ID_Qualidade_Produto = campoInteiro(cdsCE_Lote, "ID_Qualid_Material");
    item.edtLote->setText(campoTexto(cdsCE_Lote, "Numero_de_Lote"));
    item.edtMaterial->setText(campoTexto(cdsCE_Lote, "Descricao_Produto"));
    item.edtUnidade->setText(campoTexto(cdsCE_Lote, "Codigo_Unidade"));
    item.edtQuantidade->setValue(cdsCE_Lote.fieldByName(QStringLiteral("Quantidade_Lote"))->asDecimal());
    item.edtLote_Fornecedor->setText(campoTexto(cdsCE_Lote, "Numero_Lote_Fornecedor"));
    item.ID_Pedido_Compra = campoInteiro(cdsCE_Lote, "ID_Pedido_Compra");
    item.ID_Pedido_Compra_Item = campoInteiro(cdsCE_Lote, "ID_Pedido_Compra_Item");
    // Filled with zeros for display only: order 42 and item 3 appear as 000042 and 03, while the
    // command uses the numeric fields set above.
    item.edtPedido_Compra->setText(Completar_Zeros_Esquerda(QString::number(item.ID_Pedido_Compra), 6));
    item.edtItem_Pedido_Compra->setText(Completar_Zeros_Esquerda(QString::number(item.ID_Pedido_Compra_Item), 2));
    item.ID_Proprietario_do_Lote = campoInteiro(cdsCE_Lote, "Proprietario_Lote");
    item.edtProprietario_Lote->setText(Retornar_Razao_Social_Terceiro(item.ID_Proprietario_do_Lote));
    item.ID_Fornecedor = campoInteiro(cdsCE_Lote, "ID_Fornecedor");
    item.Razao_Social_Fornecedor = Retornar_Razao_Social_Terceiro(item.ID_Fornecedor);
    item.edtVolume_da_Usina_Mat_Terceiros->setText(campoTexto(cdsCE_Lote, "Volume_da_Usina_Mat_Terceiros"));
    item.Serie_NF_Recebimento = edtSerie->text();
    item.Nota_Fiscal_Recebimento = int(Numero_Nota_Fiscal());
    item.Data_Emissao_NF_Recebimento = edtData_Emissao_NF->date();
    item.ID_Lote = campoInteiro(cdsCE_Lote, "ID_Lote");
    item.Serie_Lote = campoTexto(cdsCE_Lote, "Serie_Lote").trimmed();
    // The index has to agree with certificadoDoItem, which turns it back into "S" or "N". A value
    // other than "S", blank included, selects the second entry.
    item.cboCertificado->setCurrentIndex(campoTexto(cdsCE_Lote, "Certif_Qualid_Acompanha").trimmed() == QLatin1String("S") ? 0 : 1);
    // An alteration addresses an existing lot, so the order search and the lot number are locked.
    item.btnBuscar_Item_do_Pedido->setEnabled(false);
    item.edtLote->setEnabled(false);
    vx::showModal(item);
    // Leaves before the flag is set, so merely looking at a lot does not count as a change when
    // btnGravarClick weighs the notice.
    if (!item.boolGravacao_Efetuada)
        return;
    Enviar_Comando_Lote(Comando_Alteracao(item));
    Atualizar_Grade_de_Lotes();
    btnGravar->setEnabled(true);
    boolAlteracao_Efetuada = true;
}

// Tells whether the entry operation creates lots or books existing ones, which decides how a line
// is undone. The count arrives as text: "0" means it creates none, and other text is taken as yes.
bool TfrmCE_Lote::Verificar_Operacao_Cria_Novo_Lote(int ID_Operacao)
{
    const QString quantidade = Select_Generico_Valor_SCE(
        QStringLiteral("Select Count(*)  From PG_Entrada_Saida  Where ID_Entrada_Saida = %1    and ID_Empresa = %2"
                       "    and Criar_Novo_Lote = 'S'")
            .arg(vx::sqlNumber(ID_Operacao), vx::sqlNumber(frmMain->Empresa_Atual)));
    return quantidade.trimmed() != QLatin1String("0");
}

// Undoes the receipt of the current line. A lot the receipt created is deleted by its key; a lot
// that existed before stays in stock and only its receipt data are withdrawn, which is why the
// second command also names the invoice, the operation and the order.
void TfrmCE_Lote::Remover_Linha_Atual(bool Cria_Novo_Lote)
{
    QDomDocument c;
    if (Cria_Novo_Lote) {
        Criar_Raiz_XML(c, QStringLiteral("excluir_nota_fiscal_ce_lote"));
        elemento(c, "id_empresa", campoInteiro(cdsCE_Lote, "ID_Empresa"));
        elemento(c, "serie_lote", campoTexto(cdsCE_Lote, "Serie_Lote").trimmed());
        elemento(c, "id_lote", campoInteiro(cdsCE_Lote, "ID_Lote"));
    } else {
        Criar_Raiz_XML(c, QStringLiteral("update_ce_lote_recebimento_inicial"));
        elemento(c, "id_empresa", frmMain->Empresa_Atual);
        elemento(c, "serie_lote", campoTexto(cdsCE_Lote, "Serie_Lote"));
        elemento(c, "id_lote", campoInteiro(cdsCE_Lote, "ID_Lote"));
        elemento(c, "id_fornecedor", ID_Terceiro);
        elemento(c, "serie_nf_recebimento", edtSerie->text().trimmed());
        elemento(c, "nota_fiscal_recebimento", edtNumero->text().trimmed());
        elemento(c, "data_emissao_nf_recebimento", vx::dateToStr(edtData_Emissao_NF->date()));
        elemento(c, "id_operacao_entrada", campoInteiro(cdsCE_Lote, "ID_Operacao_Entrada"));
        elemento(c, "id_pedido_compra", campoInteiro(cdsCE_Lote, "ID_Pedido_Compra"));
        elemento(c, "id_pedido_compra_item", campoInteiro(cdsCE_Lote, "ID_Pedido_Compra_Item"));
        // Marks the update as a removal from the receipt; the other elements tell which booking is
        // meant.
        elemento(c, "excluir_do_recebimento", QStringLiteral("S"));
    }
    Enviar_Comando_Lote(c);
}

void TfrmCE_Lote::btnExcluirClick()
{
    if (!Grade_com_Linhas()) {
        vx::information(QStringLiteral("Não Existem dados a serem excluídos."));
        return;
    }
    // Decided per line, since the lots of one invoice may have come in under different operations.
    const bool criaNovoLote = Verificar_Operacao_Cria_Novo_Lote(campoInteiro(cdsCE_Lote, "ID_Operacao_Entrada"));
    if (criaNovoLote) {
        if (!vx::confirm(QStringLiteral("Deseja Excluir este Lote?")))
            return;
        // The second question appears only for the last lot of a restored invoice, because
        // removing it leaves nothing of that invoice here. The tests before the confirm keep it
        // from showing in other cases.
        if (cdsCE_Lote.recordCount() == 1 && boolRestauracao_de_Recebimento
            && !vx::confirm(QStringLiteral("Isto eliminará a Nota Fiscal restaurada do sistema. Confirma?")))
            return;
    } else if (!vx::confirm(QStringLiteral("Deseja excluir o recebimento deste lote?"))) {
        return;
    }
    Remover_Linha_Atual(criaNovoLote);
    Atualizar_Grade_de_Lotes();
    // Remembered for saving: if an earlier notice listed this lot, the removal calls for a new
    // one.
    boolExclusao_Efetuada = true;
}

// ---------------------------------------------------------------- saving and leaving

QString TfrmCE_Lote::Retornar_Responsavel_Material_sem_Certificado()
{
    QDomDocument c;
    Criar_Raiz_XML(c, QStringLiteral("retornar_resp_mat_sem_certificado"));
    elemento(c, "id_empresa", frmMain->Empresa_Atual);
    // Asks the server who answers for material without certificate in the current company. The
    // reply overwrites frmMain->Resultado_XML, so an earlier reply kept there is lost.
    const QString resposta = Enviar_Comando_SCE(Texto_Comando_XML(c));
    Carregar_XML(frmMain->Resultado_XML, resposta);
    // A reply without the login (a refusal, an unreadable text) counts as the empty reply.
    const QString login =
        frmMain->Resultado_XML.documentElement().firstChildElement(QStringLiteral("login_entidade")).text().trimmed();
    // The user is told that the registration is missing, and the notice still gets a recipient
    // through the fixed login.
    if (login.isEmpty()) {
        vx::information(QStringLiteral("Falta o registro no sistema do responsável pelo recebimento de materiais sem certificado de qualidade!"));
        return QStringLiteral("supervisor");
    }
    return login;
}

// For series 1 and number 4711 the first notice reads "Ref. NF Série: 1 e nº: 4711 , sem
// Certificado de Qualidade", and a later one "Ref. Alteração da NF Série: 1 e nº: 4711".
QString TfrmCE_Lote::Assunto_EMail_Material_sem_Certificado() const
{
    const QString nota = edtSerie->text().trimmed() + QStringLiteral(" e nº: ") + edtNumero->text().trimmed();
    if (boolEMail_Enviado_Anteriormente)
        return QStringLiteral("Ref. Alteração da NF Série: ") + nota;
    return QStringLiteral("Ref. NF Série: ") + nota + QStringLiteral(" , sem Certificado de Qualidade");
}

// Builds the notice as plain text in fixed columns: an optional line cancelling former mails, the
// header and the table of lots. It walks the data set and leaves it past the last line.
QString TfrmCE_Lote::Corpo_EMail_Material_sem_Certificado()
{
    // Labels are filled to 13 characters so the colons line up: "Empresa" gets six blanks.
    // fromUtf8 comes first so that an accented letter counts as one character.
    const auto rotulo = [](const char *texto) { return kCR + Completar_Espacos_Direita(QString::fromUtf8(texto), 13) + QStringLiteral(": "); };
    QString corpo;
    if (boolEMail_Enviado_Anteriormente)
        corpo = QStringLiteral("Favor desconsiderar e-mails anteriores que referenciam os dados desta nota fiscal:") + kCR + kCR;
    corpo += rotulo("Empresa") + Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual());
    corpo += rotulo("Fornecedor") + edtRazao_Social->text();
    corpo += rotulo("Série NF") + edtSerie->text();
    corpo += rotulo("Número NF") + edtNumero->text() + kCR + kCR;

    // With no lots left there is no table to send; the mail only withdraws what the earlier one
    // announced.
    if (!Grade_com_Linhas() && boolRestauracao_de_Recebimento && boolEMail_Enviado_Anteriormente) {
        // The restored invoice was emptied.
        return corpo + QStringLiteral("Favor desconsiderar e-mails anteriores recebidos da Nota Fiscal em questão, ") + kCR
               + QStringLiteral("pois a mesma foi restaurada e excluída do sistema.") + kCR + kCR;
    }
    // The 88 dashes match a table row: columns of 9, 35, 7, 10, 10 and 8 make 79, plus 7 bars and
    // 2 blanks. Changing a column width means changing this number and the heading too.
    const QString regua = QString(88, QLatin1Char('-')) + kCR;
    corpo += regua;
    corpo += QStringLiteral("|") + Centralizar_Texto(QStringLiteral("Lote"), 9) + QStringLiteral("|")
             + Centralizar_Texto(QStringLiteral("Produto"), 35) + QStringLiteral("|") + Centralizar_Texto(QStringLiteral("Unidade"), 7)
             + QStringLiteral("|") + Centralizar_Texto(QStringLiteral("Quantidade"), 10) + QStringLiteral(" |")
             + Centralizar_Texto(QStringLiteral("Lote Forn."), 10) + QStringLiteral(" |") + Centralizar_Texto(QStringLiteral("Certif."), 7)
             + QStringLiteral(" |") + kCR;
    corpo += regua;
    if (cdsCE_Lote.active()) {
        for (cdsCE_Lote.first(); !cdsCE_Lote.eof(); cdsCE_Lote.next()) {
            const bool comCertificado = campoTexto(cdsCE_Lote, "Certif_Qualid_Acompanha").trimmed() == QLatin1String("S");
            // The description is cut to 35 characters before it is filled, since a longer one
            // would push the bars out of line. The last column takes 8 characters and no blank,
            // where the heading has 7 and a blank.
            corpo += QStringLiteral("|") + Centralizar_Texto(campoTexto(cdsCE_Lote, "Numero_de_Lote"), 9) + QStringLiteral("|")
                     + Completar_Espacos_Direita(campoTexto(cdsCE_Lote, "Descricao_Produto").left(35), 35) + QStringLiteral("|")
                     + Centralizar_Texto(campoTexto(cdsCE_Lote, "Codigo_Unidade"), 7) + QStringLiteral("|")
                     + Completar_Espacos_Esquerda(
                           vx::formatFloat(QStringLiteral("#,##0.000"), cdsCE_Lote.fieldByName(QStringLiteral("Quantidade_Lote"))->asDecimal()),
                           10)
                     + QStringLiteral(" |") + Centralizar_Texto(campoTexto(cdsCE_Lote, "Numero_Lote_Fornecedor"), 10) + QStringLiteral(" |")
                     + Centralizar_Texto(comCertificado ? QStringLiteral("Sim") : QStringLiteral("Não"), 8) + QStringLiteral("|") + kCR;
        }
    }
    return corpo + regua;
}

// Opens the mail window with the notice filled in and returns true only if it was sent, which
// btnGravarClick needs before it may clear the receipt.
bool TfrmCE_Lote::Enviar_EMail_Material_sem_Certificado()
{
    // Subject and body are made before the window opens, from the lots as they stand at that
    // moment.
    const QString assunto = Assunto_EMail_Material_sem_Certificado();
    const QString corpo = Corpo_EMail_Material_sem_Certificado();
    bool enviado = false;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPG_Envio_EMail"), this,
        [&](QWidget &mail) {
            // The user may change the body and add copies; subject and recipient are fixed.
            auto *editAssunto_EMail = componente<QLineEdit>(mail, "editAssunto_EMail");
            auto *richEMail_Para = componente<QTextEdit>(mail, "richEMail_Para");
            editAssunto_EMail->setText(assunto);
            componente<QTextEdit>(mail, "richObservacao_Finalizado")->setPlainText(corpo);
            richEMail_Para->setPlainText(Retornar_Responsavel_Material_sem_Certificado());
            editAssunto_EMail->setEnabled(false);
            richEMail_Para->setEnabled(false);
            componente<QPushButton>(mail, "btnMail_Para")->setEnabled(false);
        },
        [&](QWidget &mail) {
            if (mail.property("Email_Texto").toString().isEmpty())
                return; // cancelled or closed
            QStringList ids;
            // The checkbox adds the user who is saving to the recipients.
            if (componente<QCheckBox>(mail, "chek_ComCopiaOculta")->isChecked())
                ids << QString::number(frmMain->Entidade_Atual);
            ids << mail.property("Vetor_E_Mail_Para").toStringList();
            ids << mail.property("Vetor_Email_ComCopia").toStringList();
            // The responsible person is looked up again and added apart from the chosen
            // recipients, so the notice reaches them even if nobody else was picked.
            ids << QString::number(Retornar_ID_Entidade_do_Login(Retornar_Responsavel_Material_sem_Certificado()));
            // The text box hands its lines back with line feeds; the notice keeps carriage returns.
            QString texto = componente<QTextEdit>(mail, "richObservacao_Finalizado")->toPlainText();
            texto.replace(QLatin1Char('\n'), kCR);
            // The text is taken from the window and not from corpo, so the user's edits are what
            // gets sent.
            Enviar_EMail_Entidades(componente<QLineEdit>(mail, "editAssunto_EMail")->text(), texto, false, false, ids);
            enviado = true;
        });
    return enviado;
}

// The lots are already on the server by now. This step checks whether a notice about certificates
// is due, has it sent, and then clears the window for the next invoice.
void TfrmCE_Lote::btnGravarClick()
{
    bool semCertificado = false;
    if (cdsCE_Lote.active())
        for (cdsCE_Lote.first(); !cdsCE_Lote.eof(); cdsCE_Lote.next())
            semCertificado = semCertificado || campoTexto(cdsCE_Lote, "Certif_Qualid_Acompanha").trimmed() == QLatin1String("N");
    const bool alterado = boolInclusao_Efetuada || boolAlteracao_Efetuada || boolExclusao_Efetuada;
    // A notice is due when a change follows an earlier notice, when a restored invoice that had
    // one is now empty, or when a changed invoice holds a lot without certificate. New lots S and
    // S need none; S and N do. A restored invoice that was only looked at needs none either.
    const bool avisoNecessario = (boolEMail_Enviado_Anteriormente && alterado)
                                 || (boolRestauracao_de_Recebimento && !Grade_com_Linhas() && boolEMail_Enviado_Anteriormente)
                                 || (semCertificado && alterado);
    // Cancelling the mail cancels the save: the lots and flags stay, and Gravar can be pressed
    // again.
    if (avisoNecessario && !Enviar_EMail_Material_sem_Certificado())
        return;
    vx::information(QStringLiteral("Itens gravados com sucesso!"));
    Limpar_Recebimento();
}

void TfrmCE_Lote::Limpar_Recebimento()
{
    edtRazao_Social->clear();
    edtSerie->clear();
    edtNumero->clear();
    edtData_Emissao_NF->clearDate();
    edtPlaca->clear();
    // Disabled after the fields are cleared, because clearing the series while the date is still
    // filled runs edtSerieChange, which enables the number again.
    edtSerie->setEnabled(false);
    edtNumero->setEnabled(false);
    btnGravar->setEnabled(false);
    // Comes before the grid is refreshed, so that the select already runs with supplier 0 and no
    // number and brings no lines.
    Inicializar_Indicadores();
    Atualizar_Grade_de_Lotes();
    btnProcura_PT_Entrada_Saida->setEnabled(true);
    btnBuscar->setEnabled(true);
    btnBuscar->setFocus();
    // The gate entry chosen before stays the current one.
}

void TfrmCE_Lote::btnSairClick()
{
    if (Grade_com_Linhas()) {
        // The lots of a restored invoice were there before this session, and leaving would undo
        // them like new ones; so saving is the way out as long as lots remain.
        if (boolRestauracao_de_Recebimento) {
            vx::information(QStringLiteral("Não é permitido sair sem gravar quando se tratar de uma operação de Restauração"));
            return;
        }
        if (!vx::confirm(QStringLiteral("Todos os dados serão perdidos! Deseja continuar?")))
            return;
        // The lots of the receipt never saved: created ones are deleted, booked ones released.
        for (cdsCE_Lote.first(); !cdsCE_Lote.eof(); cdsCE_Lote.next())
            Remover_Linha_Atual(Verificar_Operacao_Cria_Novo_Lote(campoInteiro(cdsCE_Lote, "ID_Operacao_Entrada")));
    }
    // Lets reject() through again, so that closing is no longer held back.
    saindo_ = true;
    done(QDialog::Rejected);
}

// ---------------------------------------------------------------- labels and receipt record

void TfrmCE_Lote::btnImprimir_EtiquetasClick()
{
    // An empty number stops with the conversion error, before anything is asked.
    const qint64 numero = vx::strToInt(edtNumero->text().trimmed());
    // May be null, since an invoice can be identified by series and number without a date.
    const QDateTime emissao = Data_Emissao();
    const QString serie = edtSerie->text().trimmed();
    // The label service is opened by name and receives the invoice as properties before it starts;
    // these must together point to one invoice.
    vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), this, [&](QWidget &servico) {
        servico.setProperty("ID_Empresa_Gerar_Etiquetas", frmMain->Empresa_Atual);
        servico.setProperty("Data_Emissao_NF_Recebimento", emissao);
        servico.setProperty("Serie_NF_Recebimento", serie);
        servico.setProperty("Nota_Fiscal_Recebimento", int(numero));
        // The invoice's supplier too: another supplier's invoice of the same date, series and
        // number must not print its lots here.
        servico.setProperty("ID_Terceiro", ID_Terceiro);
    });
}

void TfrmCE_Lote::btnImprimir_Registro_de_EntradaClick()
{
    // Stricter than the entry of items, where a series can stand in for the date: here the date is
    // required and the series may stay empty.
    if (ID_Terceiro <= 0 || edtData_Emissao_NF->isEmpty() || edtNumero->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar todos os campos para emissão do Registro de Entrada"));
        return;
    }
    TrptCE_Emissao_Registro_Entrada registro(this);
    // An invoice without series: the lots whose series is empty.
    registro.Selecionar_Nota_Fiscal(frmMain->Empresa_Atual, ID_Terceiro, edtData_Emissao_NF->date(), edtSerie->text(), edtNumero->text(),
                                    true);
    registro.Visualizar();
}

void registerWindows_UfrmCE_Lote()
{
    // The text is the name under which the window registry opens this window, so it has to stay
    // the same as the one callers use.
    vx::registerWindow<TfrmCE_Lote>(QStringLiteral("TfrmCE_Lote"));
}
