#pragma once
// "Finalização de Processos de Ordens de Produção": from the office, a process without a
// finish date is chosen in the process picker and takes its start and finish dates and times
// (hh:mm:ss), which the server records.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBDateEdit;
}

class TfrmPR_Finalizar_Processo_Ordem_de_Producao : public QDialog {
public:
    explicit TfrmPR_Finalizar_Processo_Ordem_de_Producao(QWidget *owner = nullptr);

    int ID_Ordem_Producao_Selecionada = 0;
    int ID_Ordem_Producao_Processo_Selecionado = 0;

    QLineEdit *edtNumero_OP = nullptr, *edtProcesso = nullptr, *edtTipo_Processo = nullptr, *edtRecurso = nullptr,
              *edtQtde_Atual = nullptr, *edtLote = nullptr, *edtDescricao = nullptr, *edtAlmoxarifado_Pai = nullptr,
              *edtTerceiro_Pai = nullptr, *edtResponsavel = nullptr;
    vx::DBDateEdit *edtData_Inicio = nullptr, *edtData_Finalizacao = nullptr;
    QLineEdit *medtHora_Inicio = nullptr, *medtHora_Finalizacao = nullptr;
    QToolButton *btnProcura_Processo = nullptr;
    QPushButton *btnAtualizar_Finalizar = nullptr;

    void btnProcura_ProcessoClick();
    void Atualizar_Cabecalho_Finalizacao_Processo_OP();
    void btnAtualizar_FinalizarClick();
};
