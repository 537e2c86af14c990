-- What the list of certificates pending registration reads of the sales order item: its
-- remark, the mechanical and chemical texts the customer asked for, the coating layer and
-- the finish and stamping grade it names.
ALTER TABLE VD_Pedido_Item ADD COLUMNS (
  Observacao_PV VARCHAR(400),
  Dureza_Item_PV VARCHAR(30),
  Lim_Escoamento_PV VARCHAR(30),
  Lim_Resistencia_PV VARCHAR(30),
  Perc_Alongamento_PV VARCHAR(30),
  Embutimento_Item_PV VARCHAR(30),
  Perc_Carbono_PV VARCHAR(30),
  Perc_Manganes_PV VARCHAR(30),
  Revest_Espessura_Camada_PV VARCHAR(30),
  ID_Tipo_Acabamento INTEGER,
  ID_Grau_Estampagem INTEGER
);
