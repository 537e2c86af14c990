/*
 * Keeps the lengths of one receipt item in a record window built on TfrmPadraoCadastro. The
 * constructor declares the fields and opens the dataset on a select that matches no row; FormShow,
 * once the two keys have arrived, replaces it with the select of the real item. New rows get their
 * keys, company and unit from onNewRecord through preencher, because the user cannot type those
 * fields.
 */
#include "client/production/UfrmPR_Ordem_Producao_RecItem_Compr.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

namespace Comprimentos_Recebimento {

// The rows of one receipt item; receipt 0 matches none.
QString sentenca(int recebimento, int item)
{
    return QStringLiteral("Select * From PR_Ordem_Producao_RecItem_Compr Where ID_Ordem_Producao_Receb = %1"
                          " and ID_Ordem_Producao_Receb_Item = %2 Order By Ordem_Producao_RecItem_Compr")
        .arg(vx::sqlNumber(recebimento), vx::sqlNumber(item));
}

// A column no user changes, filled by the window on a new row.
void preencher(vx::ClientDataSet &ds, const char *campo, const vx::Value &valor)
{
    vx::Field *f = ds.fieldByName(QString::fromLatin1(campo));
    // The earlier setting is kept and put back instead of forcing read-only: ID_Empresa is
    // declared hidden but not read-only, and must stay so.
    const bool somenteLeitura = f->readOnly();
    f->setReadOnly(false);
    f->setValue(valor);
    f->setReadOnly(somenteLeitura);
}

} // namespace Comprimentos_Recebimento

TfrmPR_Ordem_Producao_RecItem_Compr::TfrmPR_Ordem_Producao_RecItem_Compr(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    using namespace Comprimentos_Recebimento;
    setObjectName(QStringLiteral("frmPR_Ordem_Producao_RecItem_Compr"));
    setWindowTitle(QStringLiteral("Comprimentos dos Itens do Recebimento"));
    auto form = Formulario(cdsPR_Ordem_Producao_RecItem_Compr);
    auto chave = form.row();
    chave.edit({"ID_Ordem_Producao_Receb", "Recebto.", vx::FieldType::Integer, 0, vx::ReadOnly});
    chave.edit({"ID_Ordem_Producao_Receb_Item", "Item", vx::FieldType::Integer, 0, vx::ReadOnly});
    chave.stretch();
    auto medida = form.row();
    medida.calc({"Ordem_Producao_RecItem_Compr", "Compr.", vx::FieldType::BCD, 18, vx::Required});
    medida.calc({"Qtde_Receb_OP_RecItem_Compr", "Qtde", vx::FieldType::BCD, 18});
    medida.edit({"Codigo_Unidade", "Unidade", vx::FieldType::FixedString, 3, vx::ReadOnly});
    medida.stretch();
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    form.stretch();
    vx::ClientDataSet &ds = cdsPR_Ordem_Producao_RecItem_Compr;
    // A length keeps two decimals and a quantity three, both within 18 digits.
    ds.fieldByName(QStringLiteral("Ordem_Producao_RecItem_Compr"))->setPrecision(18, 2);
    ds.fieldByName(QStringLiteral("Qtde_Receb_OP_RecItem_Compr"))->setPrecision(18, 3);
    // The two keys are read when a row is created, not when the window is built, so the values
    // taken by FormShow are the ones that count.
    ds.onNewRecord = [this](vx::ClientDataSet &novo) {
        preencher(novo, "ID_Ordem_Producao_Receb", vx::Value(qint64(ID_Ordem_Producao_Receb)));
        preencher(novo, "ID_Ordem_Producao_Receb_Item", vx::Value(qint64(ID_Ordem_Producao_Receb_Item)));
        preencher(novo, "ID_Empresa", vx::Value(qint64(frmMain->Empresa_Atual)));
        preencher(novo, "Codigo_Unidade", vx::Value(QStringLiteral("PCS")));
    };
    btnFiltrar->setVisible(false); // the rows are the receipt item's
    // The caller's properties arrive after construction, so the dataset is opened here without
    // rows.
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_RecItem_Compr"), sentenca(0, 0));
}

void TfrmPR_Ordem_Producao_RecItem_Compr::FormShow()
{
    vx::takeProperty(this, "ID_Ordem_Producao_Receb", ID_Ordem_Producao_Receb);
    vx::takeProperty(this, "ID_Ordem_Producao_Receb_Item", ID_Ordem_Producao_Receb_Item);
    // Both the default and the current select are set to the item's, so a reload by either stays
    // within this item. The base FormShow comes last and finds the right rows already loaded.
    Sentenca_SQL_Padrao = Sentenca_SQL_Atual = Comprimentos_Recebimento::sentenca(ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item);
    Reabrir_Tabela(cdsPR_Ordem_Producao_RecItem_Compr, Sentenca_SQL_Atual);
    TfrmPadraoCadastro::FormShow();
}

void registerWindows_UfrmPR_Ordem_Producao_RecItem_Compr()
{
    vx::registerWindow<TfrmPR_Ordem_Producao_RecItem_Compr>(QStringLiteral("TfrmPR_Ordem_Producao_RecItem_Compr"));
}
