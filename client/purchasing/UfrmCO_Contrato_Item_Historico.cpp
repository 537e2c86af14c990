/*
 * Shows the recorded changes of one contract item as a flat read-out, one text line per change.
 * The caller sets the contract and item numbers, then calls Montar_Arvore, which sends them to the
 * server as an XML command, parses the reply and fills the tree. Registros_Retornados tells the
 * caller afterwards whether a readable reply came back.
 */
#include "client/purchasing/UfrmCO_Contrato_Item_Historico.h"

#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/widgets/FormBuilder.h"

#include <QDomDocument>
#include <QLabel>
#include <QTreeWidget>

namespace {

// A number of the reply (the workstation's decimal comma) in the list's form.
QString hciNumero(const QDomElement &e, const char *nome)
{
    // An absent element gives an empty text here, not an error, so the conversion falls back to
    // its default and the line is still built.
    return vx::formatFloat(QStringLiteral("#####0.00"), vx::strToDecimalDef(e.firstChildElement(QLatin1String(nome)).text().trimmed()));
}

} // namespace

TfrmCO_Contrato_Item_Historico::TfrmCO_Contrato_Item_Historico(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Contrato_Item_Historico"));
    setWindowTitle(QStringLiteral("Histórico de Item de Contrato"));
    vx::FormBuilder form(this);
    lbItem_Contrato = form.label(QStringLiteral("lbItem_Contrato"), QString());
    TreeHistorico_Contrato_Item = form.add<QTreeWidget>(QStringLiteral("TreeHistorico_Contrato_Item"), nullptr, QStringLiteral("Histórico"));
    TreeHistorico_Contrato_Item->setHeaderHidden(true);
    TreeHistorico_Contrato_Item->setRootIsDecorated(false);
    TreeHistorico_Contrato_Item->setMinimumSize(640, 240);
}

void TfrmCO_Contrato_Item_Historico::Montar_Arvore()
{
    // Reset before the request, so that both early returns below leave it false; clearing the tree
    // keeps a second call from appending to the first call's lines.
    Registros_Retornados = false;
    TreeHistorico_Contrato_Item->clear();
    const QString resposta = Enviar_Comando_SCO(QStringLiteral("<retornar_historico_contrato_item><id_contrato>%1</id_contrato>"
                                                               "<id_contrato_item>%2</id_contrato_item></retornar_historico_contrato_item>")
                                                    .arg(ID_Contrato_Historico)
                                                    .arg(ID_Contrato_Item_Historico));
    if (resposta.trimmed().isEmpty())
        return;
    QDomDocument xml;
    if (!Carregar_XML(xml, resposta))
        return;
    const QString separador = QStringLiteral("  -  ");
    // Each item is created with the tree as its parent, which then owns and deletes it. Lines keep
    // the order of the reply.
    for (QDomElement h = xml.documentElement().firstChildElement(QStringLiteral("historico_contrato_item")); !h.isNull();
         h = h.nextSiblingElement(QStringLiteral("historico_contrato_item")))
        new QTreeWidgetItem(TreeHistorico_Contrato_Item,
                            QStringList{QStringLiteral("Resp. Modif.: ") + h.firstChildElement(QStringLiteral("descricao_entidade")).text() + separador
                                        + QStringLiteral("Data Modif.: ") + h.firstChildElement(QStringLiteral("data_modif_contrato_item")).text()
                                        + separador + QStringLiteral("Preço Unit.: ") + hciNumero(h, "preco_unitario_contrato_item") + separador
                                        + QStringLiteral("ICMS: ") + hciNumero(h, "aliquota_icms_contrato_item") + separador
                                        + QStringLiteral("IPI: ") + hciNumero(h, "aliquota_ipi_contrato_item")});
    // Reached once the reply has parsed, even when it holds no historico_contrato_item element.
    Registros_Retornados = true;
}
