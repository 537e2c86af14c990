#pragma once
// Controls the sales windows lay out the same way: the "..." button of a search beside the
// box it fills, and the read-only box showing a description.

#include <QDateTime>
#include <QString>

#include <functional>

class QLineEdit;
class QToolButton;
class QWidget;
struct TProduto;
namespace vx {
class ClientDataSet;
class DBLookupComboBox;
class FormBuilder;
} // namespace vx

// A "..." button named Nome, the hint as its tooltip and accessible name, running Acao.
QToolButton *Botao_Procura(vx::FormBuilder &Linha, const QString &Nome, const QString &Dica, std::function<void()> Acao);

// A read-only box with its caption, Largura pixels wide.
QLineEdit *Texto_Somente_Leitura(vx::FormBuilder &Linha, const QString &Rotulo, const QString &Nome, int Largura);

// The contact status choice of the contacts' searches ("Todos" for none) over Status, which
// Abrir_Status_Contato fills with every row of VD_Status_Contato.
vx::DBLookupComboBox *Escolha_Status_Contato(vx::FormBuilder &Linha, vx::ClientDataSet &Status);
void Abrir_Status_Contato(vx::ClientDataSet &Status);

// The product search over the productive materials, with its grid: the chosen product's id
// (0 when the user chose none), its description in Descricao when given. Sugestao, when
// given, pre-fills the filters.
int Escolher_Produto_Produtivo(QWidget *Dono, const TProduto *Sugestao = nullptr, QString *Descricao = nullptr);

// The clock's moment without its milliseconds, as the sheets and registers stamp their rows.
QDateTime Agora_em_Segundos();
