-- The receipt window's actions under their own behaviours, none granted to the demo user:
-- cancelling any finalised receipt (66 cancels only on the entry day), making fixed assets of a
-- receipt, and the block on label printing.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (21, 'Cancelar Recebimentos', 'Cancelar um recebimento finalizado em qualquer data'),
  (114, 'Ativo Fixo do Recebimento', 'Criar ativos fixos a partir de um recebimento finalizado'),
  (139, 'Bloquear Etiquetas', 'Impedir a impressão de etiquetas');
