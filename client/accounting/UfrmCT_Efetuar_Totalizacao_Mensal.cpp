/*
 * Collects a period and a company scope and sends them to the server as one XML command; no total
 * is worked out here. The click first settles the period, then refuses a month with closing
 * entries, then asks for confirmation, and builds the request last. The reply goes straight to
 * Mostrar_Resultado_Comando, which is given the success text.
 */
#include "client/accounting/UfrmCT_Efetuar_Totalizacao_Mensal.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>

TfrmCT_Efetuar_Totalizacao_Mensal::TfrmCT_Efetuar_Totalizacao_Mensal(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Efetuar_Totalizacao_Mensal"));
    setWindowTitle(QStringLiteral("Efetuar Totalização Mensal"));

    vx::FormBuilder form(this);
    const Periodo_Contabil periodo = Montar_Periodo_Contabil(form, cdsCT_Ano, cdsCT_Ano_Mes);
    dblkpAno = periodo.Ano;
    dblkpMes = periodo.Mes;
    cbTodas_as_Filiais = Montar_Todas_as_Filiais(form);
    auto botoes = form.row();
    botoes.stretch();
    btnProcessar = botoes.button(QStringLiteral("btnProcessar"), QStringLiteral("&Processar"), [this] { btnProcessarClick(); });
    btnProcessar->setDefault(true);
}

void TfrmCT_Efetuar_Totalizacao_Mensal::btnProcessarClick()
{
    int ano = 0, mes = 0;
    // ano and mes start at 0 and are used only after a true answer; a false one leaves before any
    // query or request is made.
    if (!Periodo_Contabil{dblkpAno, dblkpMes}.Escolhido_para_Processar(ano, mes))
        return;
    if (Verificar_Lancamentos_de_Encerramento(ano, mes, frmMain->Empresa_Atual)) {
        vx::information(QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Totalização não pode ser realizada"));
        return;
    }
    // The question comes after the checks, so the user is not asked to confirm a run that would be
    // refused anyway.
    if (!vx::confirm(QStringLiteral("Confirma o Processamento da Totalização Mensal?")))
        return;
    QDomDocument pedido;
    Criar_Raiz_XML(pedido, QStringLiteral("efetuar_totalizacao_mensal"));
    // Without a company the server totals every company of the group.
    if (!cbTodas_as_Filiais->isChecked())
        Adicionar_Elemento_XML(pedido, QStringLiteral("id_empresa"), vx::sqlNumber(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(pedido, QStringLiteral("ano"), vx::sqlNumber(ano));
    Adicionar_Elemento_XML(pedido, QStringLiteral("mes"), vx::sqlNumber(mes));
    // The window's state does not depend on the outcome, so the result is shown and then dropped.
    Mostrar_Resultado_Comando(Executar_Comando(Enviar_Comando_SCT, pedido), QStringLiteral("Totalização Mensal Processada"));
}

void registerWindows_UfrmCT_Efetuar_Totalizacao_Mensal()
{
    vx::registerWindow<TfrmCT_Efetuar_Totalizacao_Mensal>(QStringLiteral("TfrmCT_Efetuar_Totalizacao_Mensal"));
}
