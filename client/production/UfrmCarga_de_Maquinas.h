#pragma once
// "Carga de Máquinas": the production-order processes still to run, per resource or for all
// of them, with the pending quantity and the days of work it makes at the resource's daily
// average; the first delivery each process serves (followed through the next processes), the
// priority change, the items and destinations of a process, two prints and the spreadsheet.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QList>

#include <utility>

class QAction;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace vx {
class DBGrid;
class DBLookupComboBox;
class XlsxSheet;
}

class TfrmCarga_de_Maquinas : public QDialog {
public:
    explicit TfrmCarga_de_Maquinas(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPR_Recurso{QStringLiteral("cdsPR_Recurso")};
    vx::ClientDataSet RxMDPR_Status_Processo{QStringLiteral("RxMDPR_Status_Processo")};
    vx::ClientDataSet cdsPR_Ordem_Producao_Processo{QStringLiteral("cdsPR_Ordem_Producao_Processo")};
    vx::DataSource dsPR_Ordem_Producao_Processo;

    QRadioButton *rbRecurso_Especifico = nullptr, *rbRecurso_Todos = nullptr;
    vx::DBLookupComboBox *dblkpPR_Recurso = nullptr, *dblkpRxPR_Status_Processo = nullptr;
    QLineEdit *edtMedia_Producao_Diaria = nullptr, *edtQtde_Pendente = nullptr, *edtQtde_Dias_Estimado = nullptr;
    vx::DBGrid *dbgCarga_Maquinas = nullptr;
    QAction *menu_Alterar_Prioridade = nullptr, *ImprimirCargaMquina1 = nullptr;
    QPushButton *btnImprimir_por_Recurso = nullptr, *btnExportar_Carga_de_Maquinas_Excel = nullptr;

    bool Comportamento_Habilitar_Alteracao_Prioridade = false;

    void dblkpPR_RecursoChange();
    void rbRecurso_TodosClick();
    void rbRecurso_EspecificoClick();
    void dbgCarga_MaquinasTitleClick(vx::Field *Campo);
    void dbgCarga_MaquinasDblClick();
    void menu_Alterar_PrioridadeClick();
    void ImprimirCargaMquina1Click();
    void btnImprimir_por_RecursoClick();
    void btnExportar_Carga_de_Maquinas_ExcelClick();

    // The list select (and its pending-quantity sum) under the window's mode and status.
    QString Sentenca_Processos() const;
    QString Sentenca_Qtde_Pendente() const;
    // The earliest delivery the process serves and its customer (empty when the user may
    // not see it), following type-2 destinations into the order's next processes.
    std::pair<QDate, QString> Primeira_Data_para_Entrega(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc);
    // The spreadsheet of the listed processes (the export writes it to the system folder).
    void Gerar_Planilha(vx::XlsxSheet &Planilha);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString Condicao_Status() const;
    QString Condicao_Recurso() const;
    void Abrir_Processos();
    void Calcular_Pendente();
    void Mostrar_Coluna_Recurso(bool Visivel);
    void Entregas_do_Processo(int Ordem, int Processo, QDate &Data, QString &Cliente, QList<int> &Visitados);
    bool Permissao_Relatorio(const QString &Mensagem);

    QHash<QString, std::pair<QDate, QString>> entregas_; // by "order/process", cleared per open
};

// "Carga de Máquina" of one resource (Letter landscape): the listed rows as the window shows them.
class TrptCarga_de_Maquinas {
public:
    explicit TrptCarga_de_Maquinas(TfrmCarga_de_Maquinas &Tela);
    vx::report::Report rptCarga_de_Maquinas;
    vx::report::PageModel Paginas();
    void Visualizar();

private:
    TfrmCarga_de_Maquinas &tela_;
    vx::report::DataSetRows rows_;
    QDateTime emissao_;
    QString responsavel_;
};

// "Relatório de Carga de Máquinas por Recurso" (A4 landscape): the listed rows by resource
// description, grouped on resource and status with the group's total quantity.
class TrptCarga_de_Maquinas_Geral {
public:
    explicit TrptCarga_de_Maquinas_Geral(TfrmCarga_de_Maquinas &Tela);
    vx::ClientDataSet cdsCarga{QStringLiteral("cdsCarga")};
    vx::report::Report rptCarga_de_Maquinas_Geral;
    vx::report::PageModel Paginas();
    void Visualizar();

private:
    TfrmCarga_de_Maquinas &tela_;
    vx::report::DataSetRows rows_;
    QDateTime emissao_;
    QString responsavel_;
};
