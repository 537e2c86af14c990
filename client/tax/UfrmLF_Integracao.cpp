/*
 * Collects a document type and a date range in a small dialog and sends them to the server as one
 * XML command; no book row is touched on this side. The constructor only builds the controls, and
 * the work hangs on btnProcessarClick, which passes through gates in order: both dates filled,
 * both years open, the user's consent, then the call. The reply decides the closing message.
 * Nothing here closes the dialog, so another run can follow.
 */
#include "client/tax/UfrmLF_Integracao.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QPushButton>

TfrmLF_Integracao::TfrmLF_Integracao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLF_Integracao"));
    setWindowTitle(QStringLiteral("Processo de Integração de Livros Fiscais"));
    vx::FormBuilder form(this);
    cbTipo_de_Documento = form.field<QComboBox>(QStringLiteral("Tipo de Documento"), QStringLiteral("cbTipo_de_Documento"));
    cbTipo_de_Documento->addItems({QStringLiteral("Entrada"), QStringLiteral("Saída")});
    cbTipo_de_Documento->setCurrentIndex(0);
    auto periodo = form.row();
    edtData_para_Integracao_Inicial =
        periodo.field(QStringLiteral("Data para Integração"), QStringLiteral("edtData_para_Integracao_Inicial"), new vx::DBDateEdit());
    edtData_para_Integracao_Final = periodo.field(QStringLiteral("Até"), QStringLiteral("edtData_para_Integracao_Final"), new vx::DBDateEdit());
    periodo.stretch();
    auto botoes = form.row();
    botoes.stretch();
    btnProcessar = botoes.button(QStringLiteral("btnProcessar"), QStringLiteral("Processar"), [this] { btnProcessarClick(); });
}

void TfrmLF_Integracao::btnProcessarClick()
{
    if (edtData_para_Integracao_Inicial->isEmpty()) {
        vx::information(QStringLiteral("É obrigatório informar uma Data Inicial para a Integração!"));
        return;
    }
    if (edtData_para_Integracao_Final->isEmpty()) {
        vx::information(QStringLiteral("É obrigatório informar uma Data Final para a Integração!"));
        return;
    }
    const QDate inicial = edtData_para_Integracao_Inicial->date(), final_ = edtData_para_Integracao_Final->date();
    // Each end's year is tested on its own, so a period from December 2022 to January 2023 needs
    // both 2022 and 2023. The empty checks come first because a year is taken from each date here.
    if (!Verificar_Ano_Contabil_Disponivel(inicial.year()) || !Verificar_Ano_Contabil_Disponivel(final_.year())) {
        vx::information(QStringLiteral("Ano da Contabilidade não disponível"));
        return;
    }
    if (!vx::confirm(QStringLiteral("A Integração irá excluir todas as Notas Fiscais do período selecionado antes de integrar os novos "
                                    "lançamentos. Confirma a operação?")))
        return;

    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("processar_integracao_fiscal"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    // The server gets the first letter alone, "E" from "Entrada" and "S" from "Saída", so the
    // list's wording is part of the command and can't be changed freely.
    Adicionar_Elemento_XML(comando, QStringLiteral("tipo_de_documento"), cbTipo_de_Documento->currentText().left(1));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_para_integracao_inicial"), vx::xmlDate(inicial));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_para_integracao_final"), vx::xmlDate(final_));
    // The button stays off while the command runs, so a second click can't start the same run
    // again; both the normal path and the catch below turn it back on.
    btnProcessar->setEnabled(false);
    Resposta_Comando resposta;
    try {
        resposta = Executar_Comando(Enviar_Comando_SLF, comando);
    } catch (...) {
        btnProcessar->setEnabled(true);
        throw;
    }
    btnProcessar->setEnabled(true);
    // A refusal brings its own reason in Recusa and ends the run before the reply text is looked
    // at.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // Success is the empty reply only: anything else the server answered is shown as it came.
    if (!resposta.Texto.trimmed().isEmpty()) {
        vx::warning(QStringLiteral("Resposta inesperada do servidor: ") + resposta.Texto.trimmed());
        return;
    }
    vx::information(QStringLiteral("Integração Concluída com Sucesso!"));
}

void registerWindows_UfrmLF_Integracao()
{
    vx::registerWindow<TfrmLF_Integracao>(QStringLiteral("TfrmLF_Integracao"));
}
