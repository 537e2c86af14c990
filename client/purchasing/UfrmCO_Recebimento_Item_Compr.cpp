/*
 * Keeps the list of lengths belonging to one receipt line, identified by the pair ID_Recebimento
 * and ID_Recebimento_Item. The constructor lays out the fields and opens the dataset for the pair
 * 0, 0; FormShow then takes the pair from the window's properties and reopens the dataset with it.
 * The same pair fills new rows and tells which receipt's status is read before an insert, a change
 * or a deletion goes on to the base class. It must therefore be set before the window is shown.
 */
#include "client/purchasing/UfrmCO_Recebimento_Item_Compr.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

namespace {

// The constructor and FormShow both build their statement here, so the two openings differ only in
// the keys and bring the same columns, ordered by length.
QString rcSentenca(int recebimento, int item)
{
    return QStringLiteral("Select *  From CO_Recebimento_Item_Compr  Where ID_Recebimento = %1    and ID_Recebimento_Item = %2"
                          "  Order By Comprimento_Item_Receb")
        .arg(vx::sqlNumber(recebimento), vx::sqlNumber(item));
}

} // namespace

TfrmCO_Recebimento_Item_Compr::TfrmCO_Recebimento_Item_Compr(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Recebimento_Item_Compr"));
    setWindowTitle(QStringLiteral("Comprimentos do Item de Recebimento"));
    auto form = Formulario(cdsCO_Recebimento_Item_Compr);
    auto chave = form.row();
    chave.edit({"ID_Recebimento", "Recebto.", vx::FieldType::Integer, 0, vx::ReadOnly});
    chave.edit({"ID_Recebimento_Item", "Item", vx::FieldType::Integer, 0, vx::ReadOnly});
    chave.stretch();
    auto medida = form.row();
    medida.calc({"Comprimento_Item_Receb", "Compr.", vx::FieldType::BCD, 18, vx::Required});
    medida.calc({"Qtde_Receb_Item_Comprimento", "Qtde. ", vx::FieldType::BCD, 18});
    medida.edit({"Codigo_Unidade", "Unidade", vx::FieldType::FixedString, 3, vx::ReadOnly});
    medida.stretch();
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    form.stretch();
    vx::ClientDataSet &ds = cdsCO_Recebimento_Item_Compr;
    ds.fieldByName(QStringLiteral("Comprimento_Item_Receb"))->setPrecision(18, 2);
    ds.fieldByName(QStringLiteral("Qtde_Receb_Item_Comprimento"))->setPrecision(18, 3);
    // The grid edits the rows in place.
    tbsTabela->setProperty("Tag", 1);
    // Runs for each new row and reads the members at that moment, not at construction, so the row
    // gets the keys that FormShow took.
    ds.onNewRecord = [this](vx::ClientDataSet &novo) {
        const std::pair<const char *, vx::Value> valores[] = {{"ID_Recebimento", vx::Value(qint64(ID_Recebimento))},
                                                             {"ID_Recebimento_Item", vx::Value(qint64(ID_Recebimento_Item))},
                                                             {"ID_Empresa", vx::Value(qint64(frmMain->Empresa_Atual))},
                                                             {"Codigo_Unidade", vx::Value(QStringLiteral("PCS"))}};
        for (const auto &[nome, valor] : valores) {
            vx::Field *f = novo.fieldByName(QString::fromLatin1(nome));
            // The two keys and the unit are declared read-only above, so the flag is lifted for
            // the assignment and then put back as it was found.
            const bool somenteLeitura = f->readOnly();
            f->setReadOnly(false);
            f->setValue(valor);
            f->setReadOnly(somenteLeitura);
        }
    };
    btnFiltrar->setVisible(false); // the rows are the line's
    // Both keys are still 0 at this point, so the table is opened on the 0, 0 pair until FormShow
    // replaces the statement.
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento_Item_Compr"), rcSentenca(0, 0));
}

void TfrmCO_Recebimento_Item_Compr::FormShow()
{
    vx::takeProperty(this, "ID_Recebimento", ID_Recebimento);
    vx::takeProperty(this, "ID_Recebimento_Item", ID_Recebimento_Item);
    // The default and the current statement both move to this line, and the table is reopened
    // before the base FormShow runs on it.
    Sentenca_SQL_Padrao = Sentenca_SQL_Atual = rcSentenca(ID_Recebimento, ID_Recebimento_Item);
    Reabrir_Tabela(cdsCO_Recebimento_Item_Compr, Sentenca_SQL_Atual);
    TfrmPadraoCadastro::FormShow();
}

bool TfrmCO_Recebimento_Item_Compr::Recebimento_em_Digitacao(const QString &Operacao)
{
    // The status is read from the database at every click, not kept in the window, so a receipt
    // finished meanwhile is refused.
    const QString status = Select_Generico_Valor_SCO(QStringLiteral("Select ID_Status_Recebimento  From CO_Recebimento  Where ID_Recebimento = ")
                                                     + vx::sqlNumber(ID_Recebimento))
                               .trimmed();
    // Only status 1 passes. An empty or non-numeric answer becomes 0 and is refused like any other
    // status.
    if (vx::strToIntDef(status, 0) == 1)
        return true;
    vx::information(Operacao + QStringLiteral(" permitida somente se o Recebimento estiver em status de Não Finalizado!"));
    return false;
}

void TfrmCO_Recebimento_Item_Compr::btnIncluirClick()
{
    if (Recebimento_em_Digitacao(QStringLiteral("Inclusão")))
        TfrmPadraoCadastro::btnIncluirClick();
}

void TfrmCO_Recebimento_Item_Compr::btnAlterarClick()
{
    if (Recebimento_em_Digitacao(QStringLiteral("Alteração")))
        TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmCO_Recebimento_Item_Compr::btnExcluirClick()
{
    if (Recebimento_em_Digitacao(QStringLiteral("Exclusão")))
        TfrmPadraoCadastro::btnExcluirClick();
}

void registerWindows_UfrmCO_Recebimento_Item_Compr()
{
    vx::registerWindow<TfrmCO_Recebimento_Item_Compr>(QStringLiteral("TfrmCO_Recebimento_Item_Compr"));
}
