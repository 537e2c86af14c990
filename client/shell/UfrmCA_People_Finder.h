#pragma once
// The people finder: the people of a company group by department, with their company and
// e-mail address. One toolbar button per company group; the smallest group is shown first.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace vx {
class DBLookupComboBox;
}

class TfrmCA_People_Finder : public QDialog {
public:
    // The picture index of a node (0 department, 1 person) and the user id of a person node.
    static constexpr int ImageIndexRole = Qt::UserRole + 1;
    static constexpr int ID_EntidadeRole = Qt::UserRole + 2;

    explicit TfrmCA_People_Finder(QWidget *owner = nullptr);
    ~TfrmCA_People_Finder() override;

    int ID_Empresa_Grupo_Atual = 0;
    QToolButton *Novo_Botao = nullptr;

    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    QList<QIcon> Lista_de_Imagens;

    QWidget *tbGrupo_Empresa = nullptr;
    QButtonGroup *Grupo_Botoes = nullptr;
    QLineEdit *edtNome_Filtro = nullptr;
    vx::DBLookupComboBox *dblkpEmpresa_Filtro = nullptr;
    QPushButton *btnFiltrar = nullptr;
    QTreeWidget *TreeHierarquia_Entidades = nullptr;
    QWidget *pnInformacoes_Entidade = nullptr;
    QLabel *imgEntidade = nullptr;
    QLineEdit *edtNome_Entidade = nullptr;
    QLineEdit *edtEmpresa_Entidade = nullptr;
    QLineEdit *edtDepartamento_Entidade = nullptr;
    QLineEdit *edtEmail_Entidade = nullptr;

    void FormShow();
    void btnFiltrarClick();
    void TreeHierarquia_EntidadesClick();
    void edtEmail_EntidadeDblClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Criar_Botao_Grupo_Empresa(const QString &Nome_Botao, const QString &Descricao_Grupo);
    void Mostrar_Informacoes_Entidade(int ID_Entidade);
    void Selecionar_Grupo_Empresa(QToolButton *Botao);
    void Carregar_Empresas_do_Grupo();
    // The joins and conditions of the people listed, for the current group unless told.
    static QString Pessoas_Listadas();

    bool mostrado_ = false;
};
