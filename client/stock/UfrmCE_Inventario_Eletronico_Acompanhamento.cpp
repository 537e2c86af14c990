#include "client/stock/UfrmCE_Inventario_Eletronico_Acompanhamento.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Inventario_Eletronico.h"

#include "platform/format/Format.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace Acompanhamento {

QLabel *Painel(vx::FormBuilder &Grupo, const QString &Nome)
{
    QLabel *rotulo = Grupo.label(Nome, QStringLiteral("00"));
    rotulo->setAutoFillBackground(true);
    rotulo->setStyleSheet(QStringLiteral("background-color: yellow;"));
    rotulo->setAlignment(Qt::AlignCenter);
    return rotulo;
}

// The snapshot rows in scope (lot, product and type known, not warehouse 7, not scrap; any
// quantity) of the company's open inventory, as one row.
QString Sql_Estoque(int ID_Empresa)
{
    return QStringLiteral("Select S.ID_Inventario, V.Descricao_do_Inventario, V.Data_Inicial, "
                          "Sum(S.Saldo_Inventario) as Saldo_Total_Estoque, Count(*) as Qtde_Itens_Estoque "
                          "From CE_Inventario_Saldo S "
                          "Inner Join CE_Inventario V On V.ID_Inventario = S.ID_Inventario "
                          "Inner Join CE_Lote L On L.ID_Empresa = S.ID_Empresa And L.Serie_Lote = S.Serie_Lote And L.ID_Lote = S.ID_Lote "
                          "Inner Join CE_Produto P On P.ID_Produto = L.ID_Produto "
                          "Inner Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto "
                          "Where S.ID_Inventario = %1 And S.ID_Empresa = %2 And S.ID_Almoxarifado <> %3 And T.ID_Grupo_Produto <> %4 "
                          "Group By S.ID_Inventario, V.Descricao_do_Inventario, V.Data_Inicial")
        .arg(Inventario_Eletronico::Inventario_Aberto(ID_Empresa), QString::number(ID_Empresa),
             QString::number(Inventario_Eletronico::Almoxarifado_Nao_Produtivo), QString::number(Inventario_Eletronico::Grupo_Sucata));
}

// Every reading of the open inventory whose lot exists: found lots, surplus, scrap and hand
// entries alike.
QString Sql_Coleta(int ID_Empresa)
{
    return QStringLiteral("Select Convert(Decimal(15,3), Sum(I.Quantidade)) as Saldo_Total_Coletado, Count(*) as Qtde_Total_Coletada "
                          "From CE_Inventario_Item I "
                          "Inner Join CE_Lote L On L.ID_Empresa = I.ID_Empresa And L.Serie_Lote = I.Serie_Lote And L.ID_Lote = I.ID_Lote "
                          "Where I.ID_Inventario = %1 And I.ID_Empresa = %2")
        .arg(Inventario_Eletronico::Inventario_Aberto(ID_Empresa), QString::number(ID_Empresa));
}

} // namespace Acompanhamento

TfrmCE_Inventario_Eletronico_Acompanhamento::TfrmCE_Inventario_Eletronico_Acompanhamento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_Eletronico_Acompanhamento"));
    setWindowTitle(QStringLiteral("Inventário Eletrônico - Acompanhamento"));

    vx::FormBuilder form(this);
    auto cabecalho = form.row();
    lblID_Inventario = cabecalho.field(QStringLiteral("Código"), QStringLiteral("lblID_Inventario"), new QLabel);
    lblDescricao_Inventario = cabecalho.field(QStringLiteral("Descrição Inventário"), QStringLiteral("lblDescricao_Inventario"), new QLabel);
    lblData_Inicial = cabecalho.field(QStringLiteral("Data Inicio"), QStringLiteral("lblData_Inicial"), new QLabel);

    auto paineis = form.row();
    auto estoque = paineis.group(QStringLiteral("pnlEstoque_Inicial"), QStringLiteral("Estoque Inicial"));
    lblSaldo_Total_Estoque = Acompanhamento::Painel(estoque, QStringLiteral("lblSaldo_Total_Estoque"));
    lblQtde_Itens_Estoque = Acompanhamento::Painel(estoque, QStringLiteral("lblQtde_Itens_Estoque"));
    auto coletados = paineis.group(QStringLiteral("pnlInventariados"), QStringLiteral("Inventariados"));
    lblSaldo_Total_Coletado = Acompanhamento::Painel(coletados, QStringLiteral("lblSaldo_Total_Coletado"));
    lblQtde_Total_Coletada = Acompanhamento::Painel(coletados, QStringLiteral("lblQtde_Total_Coletada"));

    lblProgresso = form.label(QStringLiteral("lblProgresso"), QStringLiteral("Progresso 0,00%"));
    pbPercentual_Andamento = form.add(QStringLiteral("pbPercentual_Andamento"), new QProgressBar, QStringLiteral("Progresso"));
    pbPercentual_Andamento->setRange(0, 100);
    pbPercentual_Andamento->setValue(0);

    btnComparativo_Estoque_Coleta = form.button(QStringLiteral("btnComparativo_Estoque_Coleta"),
                                                QStringLiteral("Comparativo Estoque X Coleta Eletrônica"),
                                                [this] { btnComparativo_Estoque_ColetaClick(); });
    btnLotes_Realmente_Nao_Encontrados = form.button(QStringLiteral("btnLotes_Realmente_Nao_Encontrados"),
                                                     QStringLiteral("Lotes Realmente Não Encontrados"),
                                                     [this] { btnLotes_Realmente_Nao_EncontradosClick(); });
    btnLancamentos_Manuais_Itens_Encontrados = form.button(QStringLiteral("btnLancamentos_Manuais_Itens_Encontrados"),
                                                           QStringLiteral("Lançamentos Manuais de Itens Encontrados"),
                                                           [this] { btnLancamentos_Manuais_Itens_EncontradosClick(); });
    btnSobras_Etiquetas_Manuais = form.button(QStringLiteral("btnSobras_Etiquetas_Manuais"), QStringLiteral("Sobras Etiquetas Manuais"),
                                              [this] { btnSobras_Etiquetas_ManuaisClick(); });
    btnSobras_Eletronicas = form.button(QStringLiteral("btnSobras_Eletronicas"), QStringLiteral("Sobras Eletrônicas"),
                                        [this] { btnSobras_EletronicasClick(); });

    tmrControla_Tempo_Atualizacao.setInterval(10000);
    tmrControla_Tempo_Atualizacao.onTimeout([this] { tmrControla_Tempo_AtualizacaoTimer(); });
    tmrControla_Tempo_Atualizacao.start();
}

void TfrmCE_Inventario_Eletronico_Acompanhamento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmCE_Inventario_Eletronico_Acompanhamento::FormShow()
{
    tmrControla_Tempo_AtualizacaoTimer();
}

// The timer stands still while the selects run and while a failure is shown, so a server that
// keeps failing shows one box at a time; the next try comes ten seconds after it is closed.
void TfrmCE_Inventario_Eletronico_Acompanhamento::tmrControla_Tempo_AtualizacaoTimer()
{
    tmrControla_Tempo_Atualizacao.stop();
    vx::guarded([this] { Sem_Inventario = !Atualizar(); });
    if (!Sem_Inventario)
        tmrControla_Tempo_Atualizacao.start();
}

bool TfrmCE_Inventario_Eletronico_Acompanhamento::Atualizar()
{
    const Vetor_Dinamico_Padrao estoque = Select_Generico_Linha_SCE(Acompanhamento::Sql_Estoque(frmMain->Empresa_Atual));
    if (estoque.size() < 5) {
        Habilitar_Botoes(false);
        vx::information(QStringLiteral("Não Há Nenhum Inventário em Andamento Nesta Unidade!!!"));
        return false;
    }
    lblID_Inventario->setText(estoque[0]);
    lblDescricao_Inventario->setText(estoque[1]);
    lblData_Inicial->setText(estoque[2]);
    lblSaldo_Total_Estoque->setText(estoque[3] + QStringLiteral(" Ton"));
    lblQtde_Itens_Estoque->setText(estoque[4] + QStringLiteral(" Ítens"));
    Habilitar_Botoes(true);

    const Vetor_Dinamico_Padrao coleta = Select_Generico_Linha_SCE(Acompanhamento::Sql_Coleta(frmMain->Empresa_Atual));
    if (coleta.size() >= 2) {
        lblSaldo_Total_Coletado->setText(coleta[0] + QStringLiteral(" Ton"));
        lblQtde_Total_Coletada->setText(coleta[1] + QStringLiteral(" Ítens"));
        // Readings against snapshot rows: surplus and repeated readings count, so it may pass 100.
        const double progresso = coleta[1].toDouble() / estoque[4].toDouble() * 100;
        lblProgresso->setText(QStringLiteral("Progresso ") + vx::formatFloat(QStringLiteral("###,##0.00"), progresso) +
                              QStringLiteral("%"));
        pbPercentual_Andamento->setValue(std::min(int(std::trunc(progresso)), pbPercentual_Andamento->maximum()));
    }
    return true;
}

void TfrmCE_Inventario_Eletronico_Acompanhamento::Habilitar_Botoes(bool Habilitar)
{
    for (QPushButton *botao : {btnComparativo_Estoque_Coleta, btnLotes_Realmente_Nao_Encontrados,
                               btnLancamentos_Manuais_Itens_Encontrados, btnSobras_Etiquetas_Manuais})
        botao->setEnabled(Habilitar);
}

void TfrmCE_Inventario_Eletronico_Acompanhamento::Abrir_Janela_Parando_Atualizacao(const QString &Classe)
{
    tmrControla_Tempo_Atualizacao.stop();
    try {
        vx::WindowRegistry::instance().open(Classe, this);
    } catch (...) {
        tmrControla_Tempo_AtualizacaoTimer();
        throw;
    }
    tmrControla_Tempo_AtualizacaoTimer();
}

void TfrmCE_Inventario_Eletronico_Acompanhamento::btnComparativo_Estoque_ColetaClick()
{
    Abrir_Janela_Parando_Atualizacao(QStringLiteral("TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta"));
}

void TfrmCE_Inventario_Eletronico_Acompanhamento::btnLotes_Realmente_Nao_EncontradosClick()
{
    Abrir_Janela_Parando_Atualizacao(QStringLiteral("TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados"));
}

void TfrmCE_Inventario_Eletronico_Acompanhamento::btnLancamentos_Manuais_Itens_EncontradosClick()
{
    Abrir_Janela_Parando_Atualizacao(QStringLiteral("TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais"));
}

void TfrmCE_Inventario_Eletronico_Acompanhamento::btnSobras_Etiquetas_ManuaisClick()
{
    Abrir_Janela_Parando_Atualizacao(QStringLiteral("TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais"));
}

// The surplus list does not touch the inventory: the timer keeps running meanwhile.
void TfrmCE_Inventario_Eletronico_Acompanhamento::btnSobras_EletronicasClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCE_Inventario_Eletronico_Sobras_Eletronicas"), this);
}

void registerWindows_UfrmCE_Inventario_Eletronico_Acompanhamento()
{
    vx::registerWindow<TfrmCE_Inventario_Eletronico_Acompanhamento>(QStringLiteral("TfrmCE_Inventario_Eletronico_Acompanhamento"));
}
