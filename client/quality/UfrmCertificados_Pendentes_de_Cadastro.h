#pragma once
// "Certificados Pendentes de Cadastro": the lots delivered, or to be delivered, against sales
// order items that still have no quality certificate. The pending entries are the server's
// (CQ_Certificado_Pendente); this window lists them with their order item's dimensions and properties,
// asks the server to drop the selected ones and prints the list.
//
// The list is the union of two row sets: the entries of open orders (narrowed by the three
// options and the customer) and the entries of lots invoiced from July 2014 on, always listed.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace vx {
class DBGrid;
}

class TfrmCertificados_Pendentes_de_Cadastro : public QDialog {
public:
    explicit TfrmCertificados_Pendentes_de_Cadastro(QWidget *owner = nullptr);
    ~TfrmCertificados_Pendentes_de_Cadastro() override;

    // ---- Public fields ----
    QString Sentenca_SQL_Padrao; // the list's select, as last loaded
    int ID_Terceiro_Busca = 0;   // the chosen customer; 0 = all

    // ---- Data ----
    vx::ClientDataSet cdsCQ_Certificado_Pendente{QStringLiteral("cdsCQ_Certificado_Pendente")};
    vx::DataSource dsCQ_Certificado_Pendente{&cdsCQ_Certificado_Pendente};

    // ---- Components ----
    QCheckBox *chkApenas_Materiais_Prontos = nullptr;
    QCheckBox *chkListar_300_Primeiros = nullptr;
    QCheckBox *chkApenas_Materiais_com_Saldo = nullptr;
    QLineEdit *edtCliente = nullptr;
    QToolButton *btnProcura_Cliente = nullptr;
    QPushButton *btnFiltrar = nullptr;
    vx::DBGrid *dbgCertificados_Pendentes = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *mniExcluir_Pendencia = nullptr;
    QPushButton *btnImprimir = nullptr;
    QPushButton *btnFechar = nullptr;

    // ---- Routines ----
    // The list's select from the options and the customer (what "&Filtrar" loads).
    QString Montar_Sentenca_SQL() const;
    void Carregar_Certificados_Pendentes();

    // ---- Handlers ----
    void btnProcura_ClienteClick();
    void btnFiltrarClick();
    void mniExcluir_PendenciaClick();
    void btnImprimirClick();
};
