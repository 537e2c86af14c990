#pragma once
// "Produção Ordem de Producao Processo": the operator's screen for one order process on a
// machine. The header shows the process; one panel per live destination, built when the
// window opens, shows what each child lot is for and takes what was produced for it (net and
// gross weight, bales, pieces), each value sent as soon as its input is left. The raw material
// loaded, the events and inspections, a by-product cut, the machine's exchange files
// (Producao_Arquivos_Maquina.h) and the finish of the process are here too. Opened by the
// machine load (TfrmPR_Prod_Carga_de_Maquinas) by name: the public fields come as properties.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QPointer>

#include <vector>

class QDomDocument;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
namespace vx {
class DBCalcEdit;
}

class TfrmPR_Prod_Ordem_de_Producao_Processo : public QDialog {
public:
    explicit TfrmPR_Prod_Ordem_de_Producao_Processo(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Ordem_Producao = 0;
    int ID_Ordem_Producao_Processo = 0; // 0 or less: the first live process of the order
    QPointer<QObject> Tela_ou_Formulario_Anterior;
    bool Recurso_Online = false;
    int ID_Recurso_Atual = 0;

    // ---- Working fields ----
    int Item_Atual = 0;
    int Quantidade_Total_Destinos = 0;
    QString Nome_Campo_Ativo;
    QStringList Vetor_Lista_de_Arquivos;

    vx::ClientDataSet cdsPR_Ordem_Producao_Processo{QStringLiteral("cdsPR_Ordem_Producao_Processo")};
    vx::ClientDataSet cdsPR_Ordem_Producao_Proc_Item_Destino{QStringLiteral("cdsPR_Ordem_Producao_Proc_Item_Destino")};
    vx::ClientDataSet cdsCE_Tipo_Produto{QStringLiteral("cdsCE_Tipo_Produto")};

    // The four inputs of one destination's panel, bound to its plan item and destination.
    struct TPainel_Destino {
        int ID_Ordem_Producao_Proc_Item = 0, ID_OP_Proc_Item_Destino = 0;
        QGroupBox *Painel = nullptr;
        vx::DBCalcEdit *Peso_Liquido = nullptr, *Peso_Bruto = nullptr, *Fardos = nullptr, *Pecas = nullptr;
    };
    std::vector<TPainel_Destino> Paineis;

    QLabel *lblTitulo = nullptr, *lblLote = nullptr, *lblFornecedor = nullptr, *lblProcesso = nullptr, *lblLocal = nullptr;
    QLabel *lblQtde_Atual = nullptr, *lblQtde_Processo = nullptr, *lblRecurso = nullptr, *lblPuxadas = nullptr;
    QLabel *lblDiametro_Interno = nullptr, *lblAltura = nullptr, *lblCaption_Observacao = nullptr, *lblObservacao = nullptr;
    vx::DBCalcEdit *edtQtde_Materia_Prima = nullptr;
    QPushButton *btnEventos_Paradas = nullptr, *btnInspecao_Processo = nullptr, *btnFinalizacao_Processo = nullptr;
    QPushButton *btnInserir_SubProduto = nullptr, *btnExportar_XML = nullptr, *btnImportar_XML = nullptr;

    void FormShow();
    void Abrir_Processos_Item_Destino();
    // Leaving a production input (Nome_Campo_Ativo names it) and the raw material.
    void Sair_Campo_Producao(TPainel_Destino &Painel, vx::DBCalcEdit *Campo);
    void edtQtde_Materia_PrimaExit();
    void Enviar_Dados_Producao_Destino(const TPainel_Destino &Painel);
    void btnEventos_ParadasClick();
    void btnInspecao_ProcessoClick();
    void btnFinalizacao_ProcessoClick();
    void btnInserir_SubProdutoClick();
    void btnExportar_XMLClick();
    void btnImportar_XMLClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void Montar_Painel_Destino();
    // Sends a command, shows the server's refusal; true when it was accepted.
    bool Enviar(const QDomDocument &Comando);

    QVBoxLayout *Destinos_ = nullptr; // the panels, the observation line and the by-product button
    QWidget *Rodape_ = nullptr;
    bool Recusando_ = false;
};
