#include "client/management/UfrmCU_Processar_Mensal_Faturamento.h"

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
    auto periodo = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período")).row();
    edtData_Inicial = periodo.field(QStringLiteral("Data Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit());
    periodo.label(QStringLiteral("lblAte"), QStringLiteral("até"));
    edtData_Final = periodo.field(QStringLiteral("Data Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit());
    periodo.stretch();
    auto empresas = form.row();
    cbTodas_Filiais = empresas.add(QStringLiteral("cbTodas_Filiais"), new QCheckBox(QStringLiteral("Todas Filiais")));
    cbTodas_Empresas = empresas.add(QStringLiteral("cbTodas_Empresas"), new QCheckBox(QStringLiteral("Todas Empresas")));
    empresas.stretch();
    cbTodas_Filiais->setChecked(true);
    // One scope at a time; with neither, the current company alone.
    connect(cbTodas_Filiais, &QCheckBox::clicked, this, [this](bool marcado) {
        if (marcado)
            cbTodas_Empresas->setChecked(false);
    });
    connect(cbTodas_Empresas, &QCheckBox::clicked, this, [this](bool marcado) {
        if (marcado)
            cbTodas_Filiais->setChecked(false);
    });
    auto botoes = form.row();
    botoes.stretch();
    btnEfetuar_Processamento = botoes.button(QStringLiteral("btnEfetuar_Processamento"), QStringLiteral("Efetuar Processamento"),
                                             [this] { btnEfetuar_ProcessamentoClick(); });
}

void TfrmCU_Processar_Mensal_Faturamento::btnEfetuar_ProcessamentoClick()
{
    if (edtData_Inicial->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Data Inicial"));
        return;
    }
    if (edtData_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Data Final"));
        return;
    }
    const QDate inicial = edtData_Inicial->date(), final_ = edtData_Final->date();
    if (inicial >= final_) {
        vx::information(QStringLiteral("A Data Final deve ser Maior do que a Data Inicial"));
        return;
    }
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
