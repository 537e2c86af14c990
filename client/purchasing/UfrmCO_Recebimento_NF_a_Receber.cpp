/*
 * Shows a supplier's invoices, derived from stock lots, as a two-level tree and hands the chosen
 * one back through dynamic properties. showEvent takes in the supplier set by the opener, and fill
 * sends the lot select inside an XML command and builds the nodes from the reply. nodeChosen
 * stores the key of the picked invoice and accepts, and done publishes it. Order matters: the
 * supplier is read before the base class handles the show, and the result fields are set before
 * accept, because accept runs done.
 */
#include "client/purchasing/UfrmCO_Recebimento_NF_a_Receber.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QTreeWidget>

TfrmCO_Recebimento_NF_a_Receber::TfrmCO_Recebimento_NF_a_Receber(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreeNF"))
{
    setObjectName(QStringLiteral("frmCO_Recebimento_NF_a_Receber"));
    setWindowTitle(QStringLiteral("Notas Fiscais à serem recebidas"));
    TreeNF = tree();
    lbFornecedor = vx::named(new QLabel(this), QStringLiteral("lbFornecedor"));
    // The label goes above the tree when the base class laid the window out in a box; with another
    // kind of layout it stays a child without a place in it.
    if (auto *caixa = qobject_cast<QBoxLayout *>(layout()))
        caixa->insertWidget(0, lbFornecedor);
    resize(560, 380);
    setFillMode(FillMode::OnActivate);
}

void TfrmCO_Recebimento_NF_a_Receber::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and bring no new input. The properties are taken before the base call so that a fill
    // started by it already has the supplier.
    if (!event->spontaneous()) {
        vx::takeProperty(this, "ID_Fornecedor", ID_Fornecedor);
        vx::takeProperty(this, "Razao_Social", Razao_Social);
    }
    vx::TreePicker::showEvent(event);
    // Built when shown too, for a desktop that does not activate the window.
    if (!event->spontaneous())
        refill();
}

QString TfrmCO_Recebimento_NF_a_Receber::Sentenca_Lotes() const
{
    // Both uses of %2 receive the supplier id. The lot number is padded to six digits: lot 42
    // becomes 0000042, and its last six characters are 000042. The sort keeps the lots of one
    // invoice next to each other.
    return QStringLiteral("Select A.*, RTrim(A.Serie_Lote) + Right('00000' + Cast(A.ID_Lote as VarChar(10)), 6) as Numero_de_Lote"
                          "  From CE_Lote A"
                          "  Where A.ID_Empresa = %1  and A.ID_Fornecedor = %2  and A.Nota_Fiscal_Recebimento > 0"
                          "  and (A.Serie_NF_Recebimento Is Null or A.Serie_NF_Recebimento not in ('OP', 'OS'))"
                          "  and A.Data_Emissao_NF_Recebimento > GetDate() - 120"
                          "  and not Exists (Select 1 From CO_Recebimento R Where R.ID_Empresa = A.ID_Empresa and R.ID_Terceiro = %2"
                          " and R.Data_Emissao_NF_Receb = A.Data_Emissao_NF_Recebimento and R.Nota_Fiscal_Receb = A.Nota_Fiscal_Recebimento"
                          " and R.ID_Status_Recebimento <> 3)"
                          "  Order By A.Data_Emissao_NF_Recebimento, A.Serie_NF_Recebimento, A.Nota_Fiscal_Recebimento")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Fornecedor));
}

void TfrmCO_Recebimento_NF_a_Receber::fill()
{
    // Emptied first, so that a refused command does not leave the previous reply in the public
    // field.
    XML_Retorno.clear();
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_nf_recebimento_inicial"));
    Adicionar_Elemento_XML(comando, QStringLiteral("sentenca_sql"), Sentenca_Lotes());
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
    lbFornecedor->setText(Razao_Social);
    if (!r.Aceito()) {
        vx::information(r.Recusa);
        return;
    }
    XML_Retorno = r.Xml;
    const QDomElement raiz = XML_Retorno.documentElement();
    for (QDomElement nota = raiz.firstChildElement(QStringLiteral("nota_fiscal")); !nota.isNull();
         nota = nota.nextSiblingElement(QStringLiteral("nota_fiscal"))) {
        QDate emissao;
        try {
            emissao = vx::strToDateTime(childText(nota, QStringLiteral("data_emissao_nf_recebimento"))).date();
        } catch (const vx::ConvertError &) {
            emissao = QDate(); // an invoice without its date is shown without one
        }
        const QString serie = childText(nota, QStringLiteral("serie_nf_recebimento"));
        // An unreadable number becomes 0. In the node text the number is padded to seven digits,
        // so 1234 shows as 0001234, while the key keeps the plain integer.
        const int numero = int(vx::strToIntDef(childText(nota, QStringLiteral("nota_fiscal_recebimento")), 0));
        // The invoice node keeps what the choice returns: issue date, series and number.
        QTreeWidgetItem *no = addNode(nullptr,
                                      QStringLiteral("Data Emissão: ") + emissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - Serie: ")
                                          + serie + QStringLiteral(" - NF.: ") + Preencher_Zeros_Esquerda(QString::number(numero), 7),
                                      QVariantList{emissao, serie, numero}, QStringLiteral("nota_fiscal"));
        // Lots are added with an empty key under their invoice; nodeChosen relies on that parent
        // link to refuse them.
        for (QDomElement lote = nota.firstChildElement(QStringLiteral("item")); !lote.isNull(); lote = lote.nextSiblingElement(QStringLiteral("item")))
            addNode(no,
                    QStringLiteral("Lote: ") + childText(lote, QStringLiteral("numero_de_lote")) + QStringLiteral(" - ")
                        + childText(lote, QStringLiteral("descricao_lote")) + QStringLiteral(" - Qtde.: ")
                        + vx::formatFloat(QStringLiteral("#,##0.000"), childDecimal(lote, QStringLiteral("quantidade_lote"))),
                    {}, QStringLiteral("saldos"));
    }
    TreeNF->expandAll();
}

void TfrmCO_Recebimento_NF_a_Receber::nodeChosen(QTreeWidgetItem *node)
{
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar uma nota fiscal!"));
        return;
    }
    if (node->parent()) {
        vx::information(QStringLiteral("Selecione uma nota fiscal!"));
        return;
    }
    const QVariantList nf = keyOf(node).toList();
    // A key without its three parts, date, series and number, is ignored and the window stays
    // open.
    if (nf.size() < 3)
        return;
    Data_Emissao_NF_Selecionada = nf[0].toDate();
    Serie_NF_Selecionada = nf[1].toString().trimmed();
    NF_Selecionada = nf[2].toInt();
    accept();
}

void TfrmCO_Recebimento_NF_a_Receber::done(int result)
{
    // Closing in any other way than accepting wipes the choice, so the opener reads number 0 and
    // not a selection left from an earlier use.
    if (result != QDialog::Accepted) {
        NF_Selecionada = 0;
        Serie_NF_Selecionada.clear();
        Data_Emissao_NF_Selecionada = QDate();
    }
    setProperty("NF_Selecionada", NF_Selecionada);
    setProperty("Serie_NF_Selecionada", Serie_NF_Selecionada);
    // The date is published as midnight of that day; an invoice without a date gives a null
    // date-time, which the opener can tell from a real one.
    setProperty("Data_Emissao_NF_Selecionada",
                Data_Emissao_NF_Selecionada.isValid() ? QDateTime(Data_Emissao_NF_Selecionada, QTime(0, 0)) : QDateTime());
    vx::TreePicker::done(result);
}

void registerWindows_UfrmCO_Recebimento_NF_a_Receber()
{
    vx::registerWindow<TfrmCO_Recebimento_NF_a_Receber>(QStringLiteral("TfrmCO_Recebimento_NF_a_Receber"));
}
