#pragma once
// The follow-up of the company's open electronic inventory: every ten seconds, how many lots
// and tonnes the snapshot holds, how many readings the collectors stored and the progress;
// its buttons open the result and adjustment windows of that inventory.

#include "platform/system/Timer.h"

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

class TfrmCE_Inventario_Eletronico_Acompanhamento : public QDialog {
public:
    explicit TfrmCE_Inventario_Eletronico_Acompanhamento(QWidget *owner = nullptr);

    QLabel *lblID_Inventario = nullptr;
    QLabel *lblDescricao_Inventario = nullptr;
    QLabel *lblData_Inicial = nullptr;
    QLabel *lblSaldo_Total_Estoque = nullptr;
    QLabel *lblQtde_Itens_Estoque = nullptr;
    QLabel *lblSaldo_Total_Coletado = nullptr;
    QLabel *lblQtde_Total_Coletada = nullptr;
    QLabel *lblProgresso = nullptr;
    QProgressBar *pbPercentual_Andamento = nullptr;
    QPushButton *btnComparativo_Estoque_Coleta = nullptr;
    QPushButton *btnLotes_Realmente_Nao_Encontrados = nullptr;
    QPushButton *btnLancamentos_Manuais_Itens_Encontrados = nullptr;
    QPushButton *btnSobras_Etiquetas_Manuais = nullptr;
    QPushButton *btnSobras_Eletronicas = nullptr;
    vx::Timer tmrControla_Tempo_Atualizacao;

    void FormShow();
    void tmrControla_Tempo_AtualizacaoTimer();
    void btnComparativo_Estoque_ColetaClick();
    void btnLotes_Realmente_Nao_EncontradosClick();
    void btnLancamentos_Manuais_Itens_EncontradosClick();
    void btnSobras_Etiquetas_ManuaisClick();
    void btnSobras_EletronicasClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Reads both selects into the labels; false when no inventory is in progress.
    bool Atualizar();
    // The timer is stopped while the window is open; one refresh follows its closing.
    void Abrir_Janela_Parando_Atualizacao(const QString &Classe);
    void Habilitar_Botoes(bool Habilitar);
    // Once no inventory is in progress the monitor stops refreshing.
    bool Sem_Inventario = false;
};
