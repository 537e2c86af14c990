#pragma once
// "Acompanhamento de Produção": every machine of the company at a glance, refreshed every
// minute. On-line resources (left) show the process on the machine, the open event and its
// start, the sensors' state and what was produced since the day's first shift started; the
// other resources that have sensors (right) show the sensors' state. From a resource's panel
// the user opens its events or the items and destinations of its process.

#include "platform/dataset/ClientDataSet.h"
#include "platform/system/Timer.h"

#include <QDialog>
#include <QMap>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

class TfrmPR_Prod_Acompanhamento : public QDialog {
public:
    explicit TfrmPR_Prod_Acompanhamento(QWidget *owner = nullptr);
    ~TfrmPR_Prod_Acompanhamento() override;

    vx::ClientDataSet cdsPR_Recurso{QStringLiteral("cdsPR_Recurso")};
    vx::ClientDataSet cdsPR_Recurso_Evento{QStringLiteral("cdsPR_Recurso_Evento")};
    vx::Timer tmrControla_Tempo_Atualizacao;

    // One resource's panel, named "pnlRecurso_" + the resource in four digits.
    struct TPainel_Recurso {
        QGroupBox *Painel = nullptr;
        QLabel *lblRecurso = nullptr, *lblStatus_Recurso = nullptr, *lblOrdem_Producao = nullptr, *lblInicio = nullptr,
               *lblLote = nullptr, *lblQtde_Processo = nullptr, *lblStatus_Sensores = nullptr, *lblQtde_Produzida = nullptr;
        QPushButton *btnEventos = nullptr, *btnDetalhes = nullptr;
        int ID_Recurso = 0, ID_Ordem_Producao = 0, ID_Ordem_Producao_Proc = 0;
        bool On_Line = false;
        QString Lote, Descricao_Lote;
    };
    const QMap<int, TPainel_Recurso> &Paineis() const { return paineis_; }
    QVBoxLayout *Coluna_On_Line() const { return colunaOnLine_; }
    QVBoxLayout *Coluna_Off_Line() const { return colunaOffLine_; }

    void Atualizar_Painel_Recursos();
    // Whether the resource's sensors say it is stopped: no recent reading has a sensor of the
    // resource out of its stopped state.
    bool Recurso_Parado_pelos_Sensores(int ID_Recurso);
    // What the resource produced since the earliest start of shift dated today (server clock).
    vx::Decimal Retornar_Qtde_Produzida_no_Dia(int ID_Recurso);

    void btnEventosClick(int ID_Recurso);
    void btnDetalhesClick(int ID_Recurso);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void done(int result) override;

private:
    TPainel_Recurso Criar_Painel(int ID_Recurso, bool On_Line);
    void Preencher_Painel(TPainel_Recurso &Painel, const QString &Descricao);

    QVBoxLayout *colunaOnLine_ = nullptr, *colunaOffLine_ = nullptr;
    QMap<int, TPainel_Recurso> paineis_;
};
