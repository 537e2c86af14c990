/*
 * Lists the exchanges the server returns for one third party and status, and hands back the one
 * picked. showEvent() takes the inputs from properties, fill() sends them with the current company
 * and keeps the reply in XML_Retorno, and nodeChosen() finds the clicked description in that
 * document again. done() publishes the result as properties.
 */
#include "client/registers/UfrmProcura_Troca_XML.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTreeWidget>

namespace {

const QString kTroca = QStringLiteral("troca");
const QString kIdTroca = QStringLiteral("id_troca");
const QString kDescricaoTroca = QStringLiteral("descricao_resu_troca");

} // namespace

TfrmProcura_Troca_XML::TfrmProcura_Troca_XML(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreeTrocas"))
{
    setObjectName(QStringLiteral("frmProcura_Troca_XML"));
    setWindowTitle(QStringLiteral("Trocas Disponíveis"));
    TreeTrocas = tree();
    setFillMode(FillMode::OnActivate);
}

void TfrmProcura_Troca_XML::showEvent(QShowEvent *event)
{
    // A property that was not set comes back invalid and leaves the field alone, so a caller may
    // also assign the fields directly. This runs before the base class handles the event, so that
    // the ids are ready for fill().
    if (const QVariant terceiro = vx::takeProperty(this, "ID_Terceiro"); terceiro.isValid())
        ID_Terceiro = terceiro.toInt();
    if (const QVariant status = vx::takeProperty(this, "ID_Status_Troca"); status.isValid())
        ID_Status_Troca = status.toInt();
    vx::TreePicker::showEvent(event);
}

void TfrmProcura_Troca_XML::fill()
{
    const QString comando = QStringLiteral("<retornar_troca><id_empresa>%1</id_empresa><id_terceiro>%2</id_terceiro>"
                                           "<id_status_troca>%3</id_status_troca></retornar_troca>")
                                .arg(frmMain->Empresa_Atual)
                                .arg(ID_Terceiro)
                                .arg(ID_Status_Troca);
    XML_Retorno = parseReply(Enviar_Comando_Geral(comando));
    addNodes(XML_Retorno.documentElement(), {Level{kTroca, kDescricaoTroca, {}, true, true}});
}

void TfrmProcura_Troca_XML::nodeChosen(QTreeWidgetItem *node)
{
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar uma Troca !"));
        return;
    }
    const QDomElement troca = findByText(XML_Retorno.documentElement(), kTroca, kDescricaoTroca, node->text(0));
    // Without a match the outputs stay as they were and the window still closes as accepted, so
    // the caller has to look at the id.
    if (!troca.isNull()) {
        ID_Troca_Selecionada = childText(troca, kIdTroca).toInt();
        Descricao_Troca_Selecionada = troca.firstChildElement(kDescricaoTroca).text();
    }
    accept();
}

void TfrmProcura_Troca_XML::done(int result)
{
    // Set before the base class closes the window, so a caller reading the properties afterwards
    // finds them.
    setProperty("ID_Troca_Selecionada", ID_Troca_Selecionada);
    setProperty("Descricao_Troca_Selecionada", Descricao_Troca_Selecionada);
    vx::TreePicker::done(result);
}

void registerWindows_UfrmProcura_Troca_XML()
{
    vx::registerWindow<TfrmProcura_Troca_XML>(QStringLiteral("TfrmProcura_Troca_XML"));
}
