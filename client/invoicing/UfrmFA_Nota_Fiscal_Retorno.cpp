/*
 * Maintains the return rows of one invoice, where a row names a goods receipt item and the value
 * of merchandise returned. The opener supplies the invoice key, the customer and the texts to
 * display; FormShow reads them before it queries the rows. Carregar_Dados_Recebimento refills the
 * read-only boxes from the current row whenever the row changes, a receipt box is left or a save
 * succeeds. Before an edit starts and again before it is saved, the invoice status is checked in
 * the database. Saving also requires Recebimento_do_Cliente to confirm that the receipt item
 * belongs to the invoice's customer.
 */
#include "client/invoicing/UfrmFA_Nota_Fiscal_Retorno.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

const QString kRetornoNaoVinculado = QStringLiteral("Aviso de Recebimento não vinculado ao Cliente da Nota Fiscal!");

// A read-only box of the display, as wide as chars characters.
QLineEdit *caixaRetorno(vx::FormBuilder &linha, const char *nome, const char *rotulo, int chars)
{
    auto *e = linha.field<QLineEdit>(QString::fromUtf8(rotulo), QString::fromLatin1(nome));
    e->setReadOnly(true);
    // The width is measured from a run of X in the box's own font plus 12 pixels for the frame, so
    // chars = 5 leaves room for five X at whatever font size is in use.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('X'))) + 12);
    return e;
}

// Blank text stays blank instead of turning into a zero amount, so an absent value can be told
// from a real 0.00.
QString valorRetorno(const QString &texto)
{
    return texto.trimmed().isEmpty() ? QString() : vx::formatFloat(QStringLiteral("#,##0.00"), vx::strToDecimalDef(texto));
}

} // namespace

TfrmFA_Nota_Fiscal_Retorno::TfrmFA_Nota_Fiscal_Retorno(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Nota_Fiscal_Retorno"));
    setWindowTitle(QStringLiteral("Notas Fiscais de Retorno de Mercadoria"));
    Atalhos_Somente_Habilitados = true;
    using FT = vx::FieldType;
    auto form = Formulario(cdsFA_Nota_Fiscal_Retorno);
    form.field({"ID_Nota_Fiscal_Retorno", "Código", FT::AutoInc, 0, vx::ReadOnly | vx::Hidden});

    auto nota = form.group(QStringLiteral("grpNota_Fiscal"), QStringLiteral("Nota Fiscal"));
    auto l1 = nota.row();
    // The invoice's key comes from the opener, never typed.
    for (vx::DBEdit *chave : {l1.edit({"ID_Serie", "Série NF", FT::Integer, 0, vx::Required}),
                              l1.edit({"ID_Nota_Fiscal", "Número NF", FT::Integer, 0, vx::Required})})
        chave->setReadOnly(true);
    // These two boxes repeat texts received from the opener; no query is made for them here.
    edtRazao_Social_Cliente = caixaRetorno(l1.layout(), "edtRazao_Social_Cliente", "Cliente", 40);
    edtCFOPS_Nota_Fiscal = caixaRetorno(l1.layout(), "edtCFOPS_Nota_Fiscal", "CFOPs", 20);
    l1.stretch();

    auto receb = form.group(QStringLiteral("grpRecebimento"), QStringLiteral("Aviso de Recebimento"));
    auto l2 = receb.row();
    vx::DBEdit *recebimento = l2.edit({"ID_Recebimento", "Recebimento", FT::Integer, 0, vx::Required});
    vx::DBEdit *item = l2.edit({"ID_Recebimento_Item", "Item do Recebimento", FT::Integer, 0, vx::Required});
    vx::Field *valor = l2.field({"Valor_Mercadoria_Retorno", "Valor do Retorno da Mercadoria", FT::BCD, 18, vx::Required});
    valor->setPrecision(18, 2);
    valor->setDisplayFormat(QStringLiteral("#,##0.00"));
    l2.calc(valor);
    l2.stretch();
    vx::setHint(recebimento, QStringLiteral("Aviso de Recebimento"));
    auto l3 = receb.row();
    edtRazao_Social_Receb = caixaRetorno(l3.layout(), "edtRazao_Social_Receb", "Fornecedor", 40);
    edtCNPJ_CPF_Receb = caixaRetorno(l3.layout(), "edtCNPJ_CPF_Receb", "CNPJ/CPF", 18);
    l3.stretch();
    auto l4 = receb.row();
    edtSerie_NF_Receb = caixaRetorno(l4.layout(), "edtSerie_NF_Receb", "Série", 5);
    edtNumero_NF_Receb = caixaRetorno(l4.layout(), "edtNumero_NF_Receb", "Número", 9);
    edtData_Emissao_NF_Receb = caixaRetorno(l4.layout(), "edtData_Emissao_NF_Receb", "Data Emissão", 10);
    edtCFOPS_NF_Receb = caixaRetorno(l4.layout(), "edtCFOPS_NF_Receb", "CFOP", 20);
    edtValor_Total_Item_Receb = caixaRetorno(l4.layout(), "edtValor_Total_Item_Receb", "Valor Total Item Nota Fiscal", 14);
    l4.stretch();
    auto l5 = receb.row();
    edtNumero_de_Lote = caixaRetorno(l5.layout(), "edtNumero_de_Lote", "Lote", 8);
    edtDescricao_do_Item = caixaRetorno(l5.layout(), "edtDescricao_do_Item", "Descrição do Item", 60);
    l5.stretch();

    auto simbolica = form.group(QStringLiteral("grpNF_Simbolica"), QStringLiteral("Nota Fiscal Simbólica"));
    // Found by object name, so this string must stay equal to the one given to form.group just
    // above.
    grpNF_Simbolica = findChild<QGroupBox *>(QStringLiteral("grpNF_Simbolica"));
    auto l6 = simbolica.row();
    edtRazao_Social_Simbolica = caixaRetorno(l6.layout(), "edtRazao_Social_Simbolica", "Fornecedor", 40);
    edtCNPJ_CPF_Simbolica = caixaRetorno(l6.layout(), "edtCNPJ_CPF_Simbolica", "CNPJ/CPF", 18);
    l6.stretch();
    auto l7 = simbolica.row();
    edtSerie_Simbolica = caixaRetorno(l7.layout(), "edtSerie_Simbolica", "Série", 5);
    edtNumero_Simbolica = caixaRetorno(l7.layout(), "edtNumero_Simbolica", "Número", 9);
    edtItem_Simbolica = caixaRetorno(l7.layout(), "edtItem_Simbolica", "Item", 4);
    edtData_Emissao_Simbolica = caixaRetorno(l7.layout(), "edtData_Emissao_Simbolica", "Data Emissão", 10);
    edtValor_Simbolica = caixaRetorno(l7.layout(), "edtValor_Simbolica", "Valor Total Item Nota Fiscal", 14);
    l7.stretch();
    form.stretch();

    btnFiltrar->setVisible(false);
    // The key boxes are read-only and their fields required, so a new row gets its key here. The
    // members are read at insertion time, not when the handler is attached, so the values taken in
    // FormShow are the ones used.
    cdsFA_Nota_Fiscal_Retorno.onNewRecord = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Serie"))->setAsInteger(ID_Serie);
        ds.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->setAsInteger(ID_Nota_Fiscal);
    };
    cdsFA_Nota_Fiscal_Retorno.afterScroll = [this](vx::ClientDataSet &) { Carregar_Dados_Recebimento(); };
    // Receipt and item identify the source row together, so leaving either box refreshes the
    // display.
    for (QWidget *w : {static_cast<QWidget *>(recebimento), static_cast<QWidget *>(item)})
        vx::onExit(w, [this] {
            // The display is loaded from the dataset, not from the boxes. While editing, the typed
            // value must therefore reach its field first, or the previous receipt's data would be
            // shown.
            if (Editando())
                Gravar_Controle_Atual();
            Carregar_Dados_Recebimento();
        });
    // The handlers are already attached at this point, so afterScroll may run during this first
    // opening; Inteiro_Campo answers 0 for an empty dataset, and the boxes simply stay blank.
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Retorno"),
                   QStringLiteral("Select *  From FA_Nota_Fiscal_Retorno  Where ID_Serie = 0    and ID_Nota_Fiscal = 0 "));
}

// A property that was not set leaves its member as it was, so values from an earlier showing are
// kept unless the opener replaces them.
void TfrmFA_Nota_Fiscal_Retorno::Ler_Propriedades()
{
    const auto inteiro = [this](const char *nome, int &destino) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            destino = v.toInt();
    };
    const auto texto = [this](const char *nome, QString &destino) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            destino = v.toString();
    };
    inteiro("ID_Serie", ID_Serie);
    inteiro("ID_Nota_Fiscal", ID_Nota_Fiscal);
    inteiro("ID_Cliente", ID_Cliente);
    texto("Razao_Social_Cliente", Razao_Social_Cliente);
    texto("CFOPS_Nota_Fiscal", CFOPS_Nota_Fiscal);
}

void TfrmFA_Nota_Fiscal_Retorno::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // Must come before the query is built, because the SQL text takes ID_Serie and ID_Nota_Fiscal
    // at that moment.
    Ler_Propriedades();
    Sentenca_SQL_Atual = QStringLiteral("Select *  From FA_Nota_Fiscal_Retorno  Where ID_Serie = %1   and ID_Nota_Fiscal = %2")
                             .arg(vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal));
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Retorno, Sentenca_SQL_Atual);
    // Called directly so that customer and CFOPs appear even when the invoice has no return rows
    // to scroll to.
    Carregar_Dados_Recebimento();
}

void TfrmFA_Nota_Fiscal_Retorno::FormKeyDown(QKeyEvent &Key)
{
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    if (Key.key() == Qt::Key_I && (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        Key.accept(); // rows are added by the button only
        return;
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

// Returns 0 for a closed or empty dataset, an unknown column or a null value, so callers can treat
// 0 as "not filled in" without checking the dataset themselves.
qint64 TfrmFA_Nota_Fiscal_Retorno::Inteiro_Campo(const char *Coluna) const
{
    if (!cdsFA_Nota_Fiscal_Retorno.active() || cdsFA_Nota_Fiscal_Retorno.isEmpty())
        return 0;
    const vx::Field *f = cdsFA_Nota_Fiscal_Retorno.fieldByName(QString::fromLatin1(Coluna));
    return f && !f->isNull() ? f->asInteger() : 0;
}

void TfrmFA_Nota_Fiscal_Retorno::Carregar_Dados_Recebimento()
{
    edtRazao_Social_Cliente->setText(Razao_Social_Cliente);
    edtCFOPS_Nota_Fiscal->setText(CFOPS_Nota_Fiscal);
    // Everything is cleared before the early return and the queries below; otherwise a row without
    // a receipt, or one that is not found, would keep showing the data of the row before it.
    for (QLineEdit *e : {edtRazao_Social_Receb, edtCNPJ_CPF_Receb, edtSerie_NF_Receb, edtNumero_NF_Receb, edtData_Emissao_NF_Receb,
                         edtCFOPS_NF_Receb, edtValor_Total_Item_Receb, edtNumero_de_Lote, edtDescricao_do_Item, edtRazao_Social_Simbolica,
                         edtCNPJ_CPF_Simbolica, edtSerie_Simbolica, edtNumero_Simbolica, edtItem_Simbolica, edtData_Emissao_Simbolica,
                         edtValor_Simbolica})
        e->clear();
    const qint64 recebimento = Inteiro_Campo("ID_Recebimento");
    const qint64 item = Inteiro_Campo("ID_Recebimento_Item");
    // With just one of the two numbers typed there is nothing to look up yet. Receipt 50 with an
    // empty item gives 50 and 0 and stops here.
    if (recebimento <= 0 || item <= 0)
        return;
    // Shared by both queries below, so each of them must give the alias A to its table of receipt
    // items or symbolic invoices.
    const QString chave = QStringLiteral("A.ID_Recebimento = %1    and A.ID_Recebimento_Item = %2")
                              .arg(vx::sqlNumber(recebimento), vx::sqlNumber(item));
    // The result is read by position, so the column order here and the indexes below must change
    // together. The description comes from the lot if there is one, else from the product, else
    // from the item's own text. The lot is searched within the receipt's company, since series and
    // number alone are not the whole condition.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SCO(
        QStringLiteral("Select C.Razao_Social, C.CNPJ_CPF, B.Serie_Nota_Fiscal_Receb, B.Nota_Fiscal_Receb, B.Data_Emissao_NF_Receb,"
                       " B.CFOPS_NF_Receb, A.Valor_Mercadoria_Receb_Item, A.Controle_Lote_Serie_Lote, A.Controle_Lote_ID_Lote,"
                       " (Case When A.Controle_Lote_ID_Lote Is Not Null Then (Select D.Descricao_Lote  From CE_Lote D"
                       "    Where D.ID_Empresa = B.ID_Empresa    and D.Serie_Lote = A.Controle_Lote_Serie_Lote"
                       "    and D.ID_Lote = A.Controle_Lote_ID_Lote)"
                       "  When A.ID_Produto Is Not Null Then (Select P.Descricao_Produto  From CE_Produto P  Where P.ID_Produto = A.ID_Produto)"
                       "  Else A.Descricao_Compl_Item End) as Descricao_do_Item"
                       "  From CO_Recebimento_Item A, CO_Recebimento B, PG_Terceiro C"
                       "  Where B.ID_Recebimento = A.ID_Recebimento    and C.ID_Terceiro = B.ID_Terceiro    and %1")
            .arg(chave));
    // A shorter result means no complete row came back, and the receipt boxes stay blank.
    if (linha.size() >= 10) {
        edtRazao_Social_Receb->setText(linha.value(0).trimmed());
        edtCNPJ_CPF_Receb->setText(linha.value(1).trimmed());
        edtSerie_NF_Receb->setText(linha.value(2).trimmed());
        edtNumero_NF_Receb->setText(linha.value(3).trimmed());
        edtData_Emissao_NF_Receb->setText(linha.value(4).trimmed());
        edtCFOPS_NF_Receb->setText(linha.value(5).trimmed());
        edtValor_Total_Item_Receb->setText(valorRetorno(linha.value(6)));
        // The lot shows as its series followed by the number padded to six digits: series "A" and
        // lot 123 give "A000123". Longer numbers are not cut. Without this test an item with no
        // lot would display "000000", because empty text converts to 0.
        if (!linha.value(8).trimmed().isEmpty())
            edtNumero_de_Lote->setText(linha.value(7).trimmed()
                                       + QStringLiteral("%1").arg(linha.value(8).trimmed().toLongLong(), 6, 10, QLatin1Char('0')));
        edtDescricao_do_Item->setText(linha.value(9).trimmed());
    }
    // The left join keeps the symbolic invoice even when its third party is not found; name and
    // CNPJ/CPF are then blank. One row is displayed, and the ordering puts the lowest number first
    // when an item has several.
    const Vetor_Dinamico_Padrao simbolica = Select_Generico_Linha_SCO(
        QStringLiteral("Select C.Razao_Social, C.CNPJ_CPF, A.Nota_Fiscal_Serie, A.Nota_Fiscal_Numero, A.Nota_Fiscal_Item, A.Data_de_Emissao,"
                       " A.Valot_Total_NF_Item  From CO_Recebimento_Item_NF_Simbolica A  Left Join PG_Terceiro C On C.ID_Terceiro = A.ID_Terceiro"
                       "  Where %1  Order By A.Nota_Fiscal_Simbolica_Numero")
            .arg(chave));
    if (simbolica.size() >= 7) {
        edtRazao_Social_Simbolica->setText(simbolica.value(0).trimmed());
        edtCNPJ_CPF_Simbolica->setText(simbolica.value(1).trimmed());
        edtSerie_Simbolica->setText(simbolica.value(2).trimmed());
        edtNumero_Simbolica->setText(simbolica.value(3).trimmed());
        edtItem_Simbolica->setText(simbolica.value(4).trimmed());
        edtData_Emissao_Simbolica->setText(simbolica.value(5).trimmed());
        edtValor_Simbolica->setText(valorRetorno(simbolica.value(6)));
    }
}

// Asks the database on each call instead of remembering the answer, so a status change made
// elsewhere while this window is open is noticed. Statuses 2 and 3 count as finalised here.
bool TfrmFA_Nota_Fiscal_Retorno::Nota_Fiscal_Finalizada() const
{
    return Select_Generico_Valor_SFA(QStringLiteral("Select Count(*) as Contador  From FA_Nota_Fiscal  Where ID_Serie = %1"
                                                    "   and ID_Nota_Fiscal = %2   and ID_Status_Faturamento In (2, 3)")
                                         .arg(vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal)))
               .trimmed()
               .toInt()
           != 0;
}

// Counts receipt items that meet all conditions at once: the current receipt and item, the right
// owner, receipt status 2 and the expected incoming operation type. It reads the keys from the
// dataset, so pending input must be written there first. A receipt that does not exist counts 0
// and gives false.
bool TfrmFA_Nota_Fiscal_Retorno::Recebimento_do_Cliente() const
{
    const qint64 recebimento = Inteiro_Campo("ID_Recebimento");
    const qint64 item = Inteiro_Campo("ID_Recebimento_Item");
    const QString chave = QStringLiteral("I.ID_Recebimento = %1    and I.ID_Recebimento_Item = %2")
                              .arg(vx::sqlNumber(recebimento), vx::sqlNumber(item));
    // Whether the item has any symbolic invoice decides both the operation type and whose
    // ownership is tested below.
    const bool comSimbolica =
        Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item_NF_Simbolica I  Where ") + chave).trimmed().toInt() > 0;
    const int empresa = frmMain->Empresa_Atual;
    // An item with a symbolic invoice must carry the incoming type found for CFOP 924, any other
    // item the one for 901. Both are looked up for the company currently selected in the main
    // window.
    const int operacao = comSimbolica ? Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("924"), QStringLiteral("E"), empresa)
                                      : Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("901"), QStringLiteral("E"), empresa);
    const QString cliente = vx::sqlNumber(ID_Cliente);
    const QString dono = comSimbolica ? QStringLiteral("Exists (Select S.ID_Recebimento  From CO_Recebimento_Item_NF_Simbolica S"
                                                       "  Where S.ID_Recebimento = I.ID_Recebimento    and S.ID_Recebimento_Item = I.ID_Recebimento_Item"
                                                       "    and S.ID_Terceiro = %1)")
                                            .arg(cliente)
                                      : QStringLiteral("R.ID_Terceiro = ") + cliente;
    return Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item I, CO_Recebimento R"
                                                    "  Where R.ID_Recebimento = I.ID_Recebimento    and %1    and %2"
                                                    "    and R.ID_Status_Recebimento = 2    and I.ID_Entrada_Saida = %3")
                                         .arg(chave, dono, vx::sqlNumber(operacao)))
               .trimmed()
               .toInt()
           > 0;
}

// On a finalised invoice the click ends without a message; the change and delete buttons behave
// the same way.
void TfrmFA_Nota_Fiscal_Retorno::btnIncluirClick()
{
    if (!Nota_Fiscal_Finalizada())
        TfrmPadraoCadastro::btnIncluirClick();
}

void TfrmFA_Nota_Fiscal_Retorno::btnAlterarClick()
{
    if (!Nota_Fiscal_Finalizada())
        TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmFA_Nota_Fiscal_Retorno::btnExcluirClick()
{
    if (!Nota_Fiscal_Finalizada())
        TfrmPadraoCadastro::btnExcluirClick();
}

void TfrmFA_Nota_Fiscal_Retorno::btnconfirmarClick()
{
    // Checked again although the edit passed this test when it began, because the invoice may have
    // been finalised in the meantime.
    if (Nota_Fiscal_Finalizada())
        return;
    // Writes the focused control's value to its field, so that the ownership test and the save
    // both see what was typed last. If the value is not accepted, nothing is saved.
    if (!Gravar_Controle_Atual())
        return;
    // A rejected receipt returns before the base class saves, so the row stays in editing and can
    // be corrected.
    if (!Recebimento_do_Cliente()) {
        vx::information(kRetornoNaoVinculado);
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // Reloads the boxes after a successful save; if it failed, the display is left as it was.
    if (Atualizacao_OK)
        Carregar_Dados_Recebimento();
}

void registerWindows_UfrmFA_Nota_Fiscal_Retorno()
{
    // The text is the name by which other windows open this one, so it must match what they ask
    // for.
    vx::registerWindow<TfrmFA_Nota_Fiscal_Retorno>(QStringLiteral("TfrmFA_Nota_Fiscal_Retorno"));
}
