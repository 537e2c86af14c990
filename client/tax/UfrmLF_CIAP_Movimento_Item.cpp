/*
 * Maintains the documents of one CIAP movement, each naming an exit invoice, a goods receipt or
 * both. The constructor opens the table without rows; FormShow reads the movement's key and
 * reopens it with the inherited filter. An insert numbers the document within the movement and
 * copies the key into the row. Confirming first checks that the receipt belongs to the current
 * company and then lets the base class save. The inputs are enabled for an insert or a change and
 * disabled again after a successful save or a cancel.
 */
#include "client/tax/UfrmLF_CIAP_Movimento_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Procura_Nota_Fiscal.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/ReadOnlyLook.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using FT = vx::FieldType;

} // namespace

TfrmLF_CIAP_Movimento_Item::TfrmLF_CIAP_Movimento_Item(QWidget *owner) : TfrmLF_CIAP_Cadastro_do_Movimento(owner)
{
    setObjectName(QStringLiteral("frmLF_CIAP_Movimento_Item"));
    setWindowTitle(QStringLiteral("Itens Movimento CIAP - Controle do Crédito de ICMS do Ativo Permanente"));
    Atalhos_Somente_Habilitados = true;
    auto form = Formulario(cdsLF_CIAP_Movto_Item);
    for (const char *chave : {"ID_Empresa", "Ano", "Mes"})
        form.field({chave, chave, FT::Integer, 0, vx::Hidden});
    form.field({"Codigo_do_Bem", "Código Bem", FT::String, 0, vx::Hidden});
    form.field({"ID_CIAP_Tipo_Movto", "Tipo Movto", FT::FixedString, 0, vx::Hidden});
    form.field({"ID_CIAP_Movto_Item", "Item", FT::Integer, 0, vx::Hidden});
    // A plain box not bound to the data: it shows the hidden item number padded to two digits. The
    // afterInsert and afterScroll handlers fill it, so any other path that changes the number must
    // set this text as well.
    edtItem = form.layout().field(QStringLiteral("Item"), QStringLiteral("edtItem"), new QLineEdit);
    edtItem->setReadOnly(true);
    vx::applyReadOnlyLook(edtItem);
    auto nota = form.row();
    dbedtID_Serie = nota.edit({"ID_Serie", "Série", FT::Integer});
    dbedtID_Nota_Fiscal = nota.edit({"ID_Nota_Fiscal", "Nota Fiscal de Saída", FT::Integer});
    btnProcura_Nota_Fiscal =
        nota.layout().button(QStringLiteral("btnProcura_Nota_Fiscal"), QStringLiteral("..."), [this] { btnProcura_Nota_FiscalClick(); });
    // An auto-default button in a dialog can be pressed by Enter typed in another field, which
    // would start the invoice search and clear the invoice.
    btnProcura_Nota_Fiscal->setAutoDefault(false);
    nota.stretch();
    dbedtID_Recebimento = form.edit({"ID_Recebimento", "Aviso de Recebimento", FT::Integer});
    form.stretch();
    Habilitar_Entradas(false);

    // Numbers the new document one above the highest in the movement: a highest number of 7 gives
    // 8, shown as 08, and a movement without documents gives 0 from the query and so 1. The filter
    // is evaluated at the insert, with the key FormShow read, and the same key is then written
    // into the row.
    cdsLF_CIAP_Movto_Item.afterInsert = [this](vx::ClientDataSet &d) {
        const QString maior =
            Select_Generico_Valor_SLF(QStringLiteral("Select IsNull(Max(ID_CIAP_Movto_Item), 0) as ID_CIAP_Movto_Item  From LF_CIAP_Movto_Item  Where ")
                                      + Filtro());
        const qint64 ultimo = Converter_Texto_em_Variant(maior).toLongLong();
        Item = ultimo <= 0 ? 1 : int(ultimo + 1);
        Preencher_Chave(d);
        d.fieldByName(QStringLiteral("ID_CIAP_Movto_Item"))->setAsInteger(Item);
        edtItem->setText(Preencher_Zeros_Esquerda(QString::number(Item), 2));
    };
    cdsLF_CIAP_Movto_Item.afterScroll = [this](vx::ClientDataSet &) { cdsLF_CIAP_Movto_ItemAfterScroll(); };
    // Nothing until the caller has named the movement (FormShow).
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_CIAP_Movto_Item"), QStringLiteral("Select *  From LF_CIAP_Movto_Item  Where 1 = 0"));
}

void TfrmLF_CIAP_Movimento_Item::FormShow()
{
    Ler_Chave();
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From LF_CIAP_Movto_Item  Where ") + Filtro();
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsLF_CIAP_Movto_Item, Sentenca_SQL_Atual);
    // Sets the item box for the first row, or blanks it when the movement has no documents.
    cdsLF_CIAP_Movto_ItemAfterScroll();
    TfrmPadraoCadastro::FormShow();
}

void TfrmLF_CIAP_Movimento_Item::cdsLF_CIAP_Movto_ItemAfterScroll()
{
    // A null pointer stands for "no row to show"; a closed or empty table and a null number all
    // end in an empty box.
    const vx::Field *f = cdsLF_CIAP_Movto_Item.active() && !cdsLF_CIAP_Movto_Item.isEmpty()
                             ? cdsLF_CIAP_Movto_Item.fieldByName(QStringLiteral("ID_CIAP_Movto_Item"))
                             : nullptr;
    edtItem->setText(f && !f->isNull() ? Preencher_Zeros_Esquerda(QString::number(f->asInteger()), 2) : QString());
}

void TfrmLF_CIAP_Movimento_Item::Habilitar_Entradas(bool Sim)
{
    // The casts give the list one element type, since the initializer needs a common pointer type.
    // The search button is not in the list; it checks the editing state itself.
    for (QWidget *w : {static_cast<QWidget *>(dbedtID_Serie), static_cast<QWidget *>(dbedtID_Nota_Fiscal),
                       static_cast<QWidget *>(dbedtID_Recebimento)})
        w->setEnabled(Sim);
}

void TfrmLF_CIAP_Movimento_Item::btnIncluirClick()
{
    Habilitar_Entradas(true);
    TfrmPadraoCadastro::btnIncluirClick();
}

// The inputs open for a change too: a saved document's invoice or receipt is corrected here.
void TfrmLF_CIAP_Movimento_Item::btnAlterarClick()
{
    Habilitar_Entradas(true);
    TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmLF_CIAP_Movimento_Item::btnProcura_Nota_FiscalClick()
{
    if (!Editando()) {
        vx::information(QStringLiteral("O registro precisa estar em modo de edição!"));
        return;
    }
    vx::Field *serie = cdsLF_CIAP_Movto_Item.fieldByName(QStringLiteral("ID_Serie"));
    vx::Field *nota = cdsLF_CIAP_Movto_Item.fieldByName(QStringLiteral("ID_Nota_Fiscal"));
    // Both fields are emptied before the search opens, so leaving the search without a choice
    // leaves the document without an invoice.
    serie->clear();
    nota->clear();
    // The search's numbers, not its key: the key's six positions do not hold an NF-e number.
    Nota_Fiscal_Escolhida escolha;
    if (!Procurar_Nota_Fiscal(this, true, escolha))
        return;
    // Series and number are set together, because the pair identifies the invoice.
    nota->setAsInteger(escolha.ID_Nota_Fiscal);
    serie->setAsInteger(escolha.ID_Serie);
}

void TfrmLF_CIAP_Movimento_Item::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Runs before the receipt number is read from the row; a false result ends the confirm with
    // nothing saved.
    if (!Gravar_Controle_Atual())
        return;
    // A receipt number that names no receipt is refused as another company's.
    const qint64 recebimento = cdsLF_CIAP_Movto_Item.fieldByName(QStringLiteral("ID_Recebimento"))->asInteger();
    // A number of zero or less means a document without a receipt, and the company check is
    // skipped.
    if (recebimento > 0) {
        const QString empresa =
            Select_Generico_Valor_SLF(QStringLiteral("Select ID_Empresa  From CO_Recebimento  Where ID_Recebimento = ") + vx::sqlNumber(recebimento));
        // The empty answer is tested first, so an unknown receipt is refused before its text is
        // converted to a number. The refusal keeps the form in editing, with the focus on the
        // receipt.
        if (empresa.trimmed().isEmpty() || Converter_Texto_em_Variant(empresa).toLongLong() != frmMain->Empresa_Atual) {
            vx::information(QStringLiteral("Aviso de Recebimento não pertencente a empresa atual!"));
            dbedtID_Recebimento->setFocus();
            return;
        }
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // If the save failed the inputs stay enabled, so the user can correct the row and confirm
    // again.
    if (Atualizacao_OK)
        Habilitar_Entradas(false);
}

void TfrmLF_CIAP_Movimento_Item::btnCancelarClick()
{
    // The base class undoes the edit first; the inputs are then closed as they were before the
    // insert or change.
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Entradas(false);
}

void registerWindows_UfrmLF_CIAP_Movimento_Item()
{
    vx::registerWindow<TfrmLF_CIAP_Movimento_Item>(QStringLiteral("TfrmLF_CIAP_Movimento_Item"));
}
