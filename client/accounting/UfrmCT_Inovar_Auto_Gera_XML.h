#pragma once
// "Inovar Auto - Gera XML": the operations of every company of the current company's group for a
// year and month, shown as a tree (a node per company, a child per operation), and the
// self-declaration XML file written from them (client/accounting/Inovar_Auto_XML.h).

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
namespace vx {
class DBLookupComboBox;
class DirectoryEdit;
} // namespace vx

class TfrmCT_Inovar_Auto_Gera_XML : public QDialog {
public:
    explicit TfrmCT_Inovar_Auto_Gera_XML(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};
    vx::ClientDataSet cdsOperacoes{QStringLiteral("cdsOperacoes")};

    QLabel *lblGrupo_Empresa = nullptr;
    vx::DBLookupComboBox *RxDBLkpCAno = nullptr;
    vx::DBLookupComboBox *dblkpMes = nullptr;
    QComboBox *cbRetificadora = nullptr;
    vx::DirectoryEdit *edtNome_Arquivo = nullptr;
    QTreeWidget *TreeOperacoes = nullptr;
    QPushButton *btnGerar_XML = nullptr;

    QString Montar_Sentenca_Operacoes() const;
    void Atualizar_Arvore_Operacoes();
    void btnGerar_XMLClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool Periodo_Escolhido() const;
    bool Mostrado = false;
};
