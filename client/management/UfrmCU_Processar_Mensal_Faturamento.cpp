/*
 * Collects a date range and two scope check boxes, checks them on the client and sends them to the
 * server as one XML command. The click handler does the whole job: each failed check shows its
 * message and returns, so the document is built only from a confirmed period inside one calendar
 * month. The reply is stored in frmMain->Resultado_XML whether accepted or refused, and its text
 * then decides which message the user sees.
 */
#include "client/management/UfrmCU_Processar_Mensal_Faturamento.h"

#include "client/management/Periodo_Empresas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>

TfrmCU_Processar_Mensal_Faturamento::TfrmCU_Processar_Mensal_Faturamento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCU_Processar_Mensal_Faturamento"));
    setWindowTitle(QStringLiteral("Processamento dos Custos Mensais de Faturamento"));
    vx::FormBuilder form(this);
    // The constructor itself assigns only the button. The click handler dereferences the date
    // edits and check boxes, so this call has to fill those fields through *this.
    Criar_Periodo_Empresas(form, *this).stretch();
    auto botoes = form.row();
    botoes.stretch();
    btnEfetuar_Processamento = botoes.button(QStringLiteral("btnEfetuar_Processamento"), QStringLiteral("Efetuar Processamento"),
                                             [this] { btnEfetuar_ProcessamentoClick(); });
}

void TfrmCU_Processar_Mensal_Faturamento::btnEfetuar_ProcessamentoClick()
{
    if (!Datas_Informadas(edtData_Inicial, edtData_Final))
        return;
    const QDate inicial = edtData_Inicial->date(), final_ = edtData_Final->date();
    // Equal dates are refused too, so the shortest period runs over two days: 1 to 2 March passes,
    // 1 to 1 March does not.
    if (inicial >= final_) {
        vx::information(QStringLiteral("A Data Final deve ser Maior do que a Data Inicial"));
        return;
    }
    // The year is compared as well, since the month alone would let March of one year to March of
    // the next go through.
    if (inicial.year() != final_.year() || inicial.month() != final_.month()) {
        vx::information(QStringLiteral("O Processamento Deve ser Realizado Dentro de um Único Mês"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma o processamento dos Custos Mensais de Faturamento para o período selecionado?")))
        return;

    const auto sn = [](const QCheckBox *c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("processar_custo_mensal_faturamento"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("todas_as_filiais"), sn(cbTodas_Filiais));
    Adicionar_Elemento_XML(comando, QStringLiteral("todas_as_empresas"), sn(cbTodas_Empresas));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_inicial"), vx::xmlDate(inicial));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_final"), vx::xmlDate(final_));
    Resposta_Comando resposta;
    {
        // The block ends the wait object's life before a result dialog opens; resposta is declared
        // outside it to survive.
        Mensagem_Aguarde aguarde;
        resposta = Executar_Comando(Enviar_Comando_SCT, comando);
    }
    frmMain->Resultado_XML = resposta.Xml;
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // Success is the empty reply only: any other reply is shown as it came.
    if (!resposta.Texto.trimmed().isEmpty()) {
        vx::information(resposta.Texto.trimmed());
        return;
    }
    vx::information(QStringLiteral("Processamento dos Custos Mensais de Faturamento efetuado com sucesso!"));
}

void registerWindows_UfrmCU_Processar_Mensal_Faturamento()
{
    vx::registerWindow<TfrmCU_Processar_Mensal_Faturamento>(QStringLiteral("TfrmCU_Processar_Mensal_Faturamento"));
}
