/*
 * Lets the user narrow the freight-cost report to one carrier and opens its preview. The picker
 * stores the chosen identifier and fills the two boxes; the print handler turns that identifier
 * into the report's SQL, opens the query and previews it when it has rows.
 * ID_Transportadora_Selecionada is the state the two handlers share, so printing without picking
 * first sends the initial 0 to Sentenca.
 */
#include "client/registers/UfrmPG_Transportadora_Valor_Frete_Relatorio.h"

#include "client/registers/Frete.h"
#include "client/registers/UrptPG_Transportadora_Valor_Frete.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmPG_Transportadora_Valor_Frete_Relatorio::TfrmPG_Transportadora_Valor_Frete_Relatorio(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Transportadora_Valor_Frete_Relatorio"));
    setWindowTitle(QStringLiteral("Relatório de Custo de Frete por Transportadora"));
    vx::FormBuilder form(this);
    auto transportadora = form.group(QStringLiteral("gbTransportadora"), QStringLiteral("Transportadora")).row();
    edtNome_Transportadora = transportadora.add(QStringLiteral("edtNome_Transportadora"), new QLineEdit, QStringLiteral("Transportadora"));
    edtCNPJ_CPF_Transportadora = transportadora.add(QStringLiteral("edtCNPJ_CPF_Transportadora"), new QLineEdit, QStringLiteral("CNPJ"));
    // These boxes only mirror the picker's choice: the query is built from the identifier and does
    // not read their text.
    Somente_Leitura_Frete(edtNome_Transportadora);
    Somente_Leitura_Frete(edtCNPJ_CPF_Transportadora);
    btnProcura_Transportadora = transportadora.button(QStringLiteral("btnProcura_Transportadora"), QStringLiteral("..."),
                                                      [this] { btnProcura_TransportadoraClick(); });
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
}

void TfrmPG_Transportadora_Valor_Frete_Relatorio::btnProcura_TransportadoraClick()
{
    Escolher_Transportadora_Frete(this, ID_Transportadora_Selecionada, edtNome_Transportadora, edtCNPJ_CPF_Transportadora);
}

void TfrmPG_Transportadora_Valor_Frete_Relatorio::btnImprimirClick()
{
    TrptPG_Transportadora_Valor_Frete relatorio(this);
    // The sentence is assigned before Abrir and the row test follows it, so an empty result ends
    // in a message instead of a preview.
    relatorio.Sentenca_SQL = TrptPG_Transportadora_Valor_Frete::Sentenca(ID_Transportadora_Selecionada);
    relatorio.Abrir();
    if (relatorio.cdsPG_Transportadora_Valor_Frete.isEmpty()) {
        vx::information(QStringLiteral("Não existem registros a serem impressos"));
        return;
    }
    relatorio.Visualizar();
}

void registerWindows_UfrmPG_Transportadora_Valor_Frete_Relatorio()
{
    vx::registerWindow<TfrmPG_Transportadora_Valor_Frete_Relatorio>(QStringLiteral("TfrmPG_Transportadora_Valor_Frete_Relatorio"));
}
