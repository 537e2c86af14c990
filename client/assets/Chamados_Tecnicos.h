#pragma once
// What the IT service request windows share: the lists they offer (types, a type's categories,
// the IT staff of the current company) and the five priorities, shown as "n - Name" and stored
// as n.

#include <QString>

class QComboBox;

// Every type, by description.
QString Sentenca_Tipos_Solicitacao();
// The categories of a type (none for 0), by description.
QString Sentenca_Categorias_Solicitacao(int ID_IT_Tipo_Solicitacao);
// The IT staff: the active development responsible of the current company's parameters and the
// active users whose parent he is, by name (ID_Entidade, Descricao_Entidade).
QString Sentenca_Equipe_TI();
// Active users by name; only the user given when ID_Entidade is above 0.
QString Sentenca_Usuarios_Ativos(int ID_Entidade = 0);

// "1 - Baixa" to "5 - Urgente", none selected.
void Preencher_Prioridades(QComboBox *Lista);
// The stored priority's entry (none for an empty or out-of-range one), and back: 0 for none.
void Mostrar_Prioridade(QComboBox *Lista, int Prioridade);
int Prioridade_Escolhida(const QComboBox *Lista);
